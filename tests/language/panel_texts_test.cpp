// Every text of every scene and panel in both languages: each one changes when the language
// does and comes back letter for letter, nothing stays Chinese in English, and every text fits
// its box in both.
#include <sqlite3.h>

#include <string_view>

#include "core/LoadingHints.h"
#include "content/store_notice.h"
#include "core/progress/Currency.h"
#include "menu/EnvironmentPanel.h"
#include "menu/MenuManager.h"
#include "platform/store/store_messages.h"
#include "tests/language/language_fixture.h"

namespace sk::test {
namespace {

// The menu and the first day of each country's stand.
class EveryScene : public GameTexts, public ::testing::WithParamInterface<int> {};

TEST_P(EveryScene, SwitchingTheLanguageChangesEveryTextAndSwitchingBackRestoresIt) {
    open_with_every_panel(GetParam());
    const std::map<std::string, std::string> chinese = texts();
    ASSERT_FALSE(chinese.empty());
    EXPECT_EQ(overflows(), "") << "Chinese";

    set_language(Language::English);
    frames(1);
    const std::map<std::string, std::string> english = texts();
    EXPECT_EQ(untranslated(), "");
    ASSERT_EQ(english.size(), chinese.size());
    for (const auto& [path, text] : chinese) {
        if (needs_translation(text)) {
            EXPECT_NE(english.at(path), text) << path;
        }
    }
    EXPECT_EQ(overflows(), "") << "English";

    set_language(Language::Chinese);
    frames(1);
    EXPECT_EQ(texts(), chinese);
}

TEST_P(EveryScene, BuiltInEnglishEveryTextIsEnglishAndFitsItsBox) {
    set_language(Language::English);
    open_with_every_panel(GetParam());
    EXPECT_EQ(untranslated(), "");
    EXPECT_EQ(overflows(), "");
}

INSTANTIATE_TEST_SUITE_P(MenuAndStands, EveryScene, ::testing::Values(0, 1, 11, 21, 31));

}  // namespace
}  // namespace sk::test

namespace sk::test {
namespace {

// The texts the menu writes as it goes: each loading tip, each country's offer to a player who
// can and who cannot pay, each word on the progress file's trouble.
TEST_F(GameTexts, TheTextsWrittenAsTheMenuRunsAreEnglishAndFit) {
    set_language(Language::English);
    add_store_notice(*engine, "");
    open_with_every_panel(0);
    const std::vector<Label*> hints = labels_given(loading_hint(0));
    ASSERT_GE(hints.size(), 2u) << "the loading screen's and the achievements' tips";
    for (std::string_view tip : loading_hints()) {
        for (Label* hint : hints) hint->set_text(tip);
        EXPECT_EQ(overflows() + untranslated(), "") << tip;
    }
    GameObject* strip = engine->find("StoreNotice/Strip/Text");
    ASSERT_NE(strip, nullptr);
    Label* notice = strip->get<Label>();
    std::vector<std::string> store_words{std::string(store_detail::damaged_notice),
                                         std::string(store_detail::damaged_kept_notice),
                                         std::string(store_detail::unsaved_notice)};
    for (int code : {SQLITE_FULL, SQLITE_READONLY, SQLITE_BUSY, SQLITE_CORRUPT, SQLITE_IOERR})
        store_words.push_back(store_detail::problem_for(code));
    for (const std::string& words : store_words) {
        notice->set_text(words);
        EXPECT_EQ(overflows() + untranslated(), "") << words;
    }
    auto* countries = engine->find("Menu/EnvPanel")->get<EnvironmentPanel>();
    ASSERT_NE(countries, nullptr);
    for (int gold : {0, 19, 20}) {
        set_golds(engine->store(), gold, engine->random());
        for (const char* key : {"ChinaOpen", "ItalyOpen", "AusOpen"}) {
            countries->purchaseKey = key;
            countries->MenuPopup();
            EXPECT_EQ(overflows() + untranslated(), "") << key << " with " << gold;
        }
    }
    // The country is named inside the sentence, in English too; a message is raised to capitals
    // in the player's language, whoever wrote it.
    const auto shown = [&](std::string_view wanted) {
        for (const auto& [path, text] : texts())
            if (text == wanted) return true;
        return false;
    };
    EXPECT_TRUE(shown("SPEND 20 GOLD BARS\nTO OPEN AUSTRALIA?"));
    ASSERT_NE(MenuManager::_instance.get(), nullptr);
    MenuManager::_instance->ShowMessage("这个摊位即将开张，敬请期待！");
    EXPECT_TRUE(shown("THIS STAND OPENS SOON, STAY TUNED!"));
    EXPECT_EQ(overflows(), "");
}

}  // namespace
}  // namespace sk::test
