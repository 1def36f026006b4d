// Every text of every scene and panel in both languages: each one changes when the language
// does and comes back letter for letter, nothing stays Chinese in English, and every text fits
// its box in both.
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
        if (has_chinese(text)) {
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
