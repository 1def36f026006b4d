// The menu as a player sees it: every text fits its box, every picture is there, the cook
// blinks, the help panel plays its loop, and the sound toggle follows the level's.
#include "core/progress/Currency.h"
#include "fx/GameSounds.h"
#include "fx/SoundManager.h"
#include "kitchen/ItemFeel.h"
#include "platform/audio_source.h"
#include "menu/EnvironmentPanel.h"
#include "core/LoadingHints.h"
#include "menu/MenuManager.h"
#include "menu/PopupPanel.h"
#include "platform/gfx/backend.h"
#include "tests/menu/menu_fixture.h"
#include "tests/overflowing_labels.h"

namespace sk::test {
namespace {

// Checks what the menu scene shows, stepping the engine at 120 frames a second so that frame
// counts stand for seconds. The class gathers text and picture faults from the whole object tree
// as lists of strings, so a comparison with an empty list names the culprits when it fails. Each
// test calls open_menu first, because the fixture registers the scene without loading it, then
// looks objects up by path and reads whether they are active.
class MenuLook : public MenuTest {
protected:
    void collect_missing_pictures(GameObject& o, std::vector<std::string>& out) {
        // An image without a picture name is passed over; one with a name but a negative picture
        // index is listed by path and name.
        if (auto* i = o.get<Image>(); i && !i->picture_name().empty() && i->picture() < 0)
            out.push_back(o.path() + " " + i->picture_name());
        for (GameObject* c : o.children()) collect_missing_pictures(*c, out);
    }
    std::vector<std::string> overflows() { return overflowing_labels(*engine); }
    std::vector<std::string> missing_pictures() {
        std::vector<std::string> out;
        for (GameObject* r : engine->roots()) collect_missing_pictures(*r, out);
        return out;
    }
};

TEST_F(MenuLook, EveryTextFitsItsBoxAndEveryPictureIsThereOnEveryPanel) {
    open_menu();
    {  // the measure itself tells a text that does not fit
        float w = 0, h = 0;
        engine->backend().measure_text("环球小吃摊", 120, 100, w, h);
        // Guards the checks below: a measure that returned zeros would let every text pass as
        // fitting.
        ASSERT_TRUE(w > 100 || h > 100);
    }
    for (const char* name : {"EnvPanel", "PopupPanel", "ExitPanel", "Already", "Alreadybell", "AlreadyWhistle",
                             "AlreadyRadiol", "InsufficinetCoin", "InsufficinetGold", "AchievementsPanel"})
        ASSERT_NE(engine->instantiate(name, &object("Menu")), nullptr) << name;
    frames(1);
    EXPECT_EQ(overflows(), std::vector<std::string>{});
    EXPECT_EQ(missing_pictures(), std::vector<std::string>{});

    // The texts the menu writes at run time fit too: every tip, every country's offer.
    Label* hint = object("LoadingScreen/Hint/Text").get<Label>();
    // Each tip is written straight to the label, since the loader shows just one tip, picked at
    // random.
    for (std::string_view tip : loading_hints()) {
        hint->set_text(tip);
        EXPECT_EQ(overflows(), std::vector<std::string>{}) << tip;
    }
    auto* countries = object("Menu/EnvPanel").get<EnvironmentPanel>();
    for (int gold : {0, 19, 20}) {
        set_golds(store(), gold, engine->random());
        for (const char* key : {"ChinaOpen", "ItalyOpen", "AusOpen"}) {
            // MenuPopup takes no argument, so the country has to be set here before the call.
            countries->purchaseKey = key;
            countries->MenuPopup();
            // No frame runs after MenuPopup, so the measured text is the one the call itself
            // wrote.
            EXPECT_EQ(overflows(), std::vector<std::string>{}) << key << " with " << gold;
        }
    }
}

TEST_F(MenuLook, TheCookBlinksForAFifthOfASecondInEveryOnePointFour) {
    open_menu();
    GameObject& blink = object("Menu/FrontPage/Cook/CookBlink");
    std::vector<int> changes;
    // Five seconds hold three full cycles of 1.4 s, 4.2 s in all, hence the six changes required
    // below.
    for (int f = 0; f < 120 * 5; ++f) {
        const bool before = blink.active_self();
        frames(1);
        if (blink.active_self() != before) changes.push_back(f);
    }
    ASSERT_GE(changes.size(), 6u);
    // Pairs rely on the first change being a closing, so the blink picture must start hidden. With
    // six changes, i takes 1 and 3, which checks two closed and two open gaps; the tolerance of
    // 0.02 s is about two frames.
    for (std::size_t i = 1; i + 1 < changes.size(); i += 2) {
        EXPECT_NEAR((changes[i] - changes[i - 1]) / 120.0, 0.2, 0.02);  // closed
        EXPECT_NEAR((changes[i + 1] - changes[i]) / 120.0, 1.2, 0.02);  // open
    }
}

TEST_F(MenuLook, TheHelpPanelLoopsItsPicturesAndCaptionsAndStartsOverWhenOpenedAgain) {
    open_menu();
    tap("Menu/FrontPage/HelpButton");
    EXPECT_TRUE(reported("TotorialPanel"));
    EXPECT_EQ(store().get_int("Stop", 0), 2);
    const std::string demo = "Menu/HelpPanel/Panel/Demo/";
    // Two letters sum up the demo: "2S" is the second picture with the select caption. "1" and "P"
    // mean that Image2 and SelectText are not shown.
    auto state = [&] {
        return std::string(shown(demo + "Image2") ? "2" : "1") + (shown(demo + "SelectText") ? "S" : "P");
    };
    // Second picture from 1.3 to 3.1 s, select caption from 2.5 to 4.4 s, in a 4.4 s loop.
    std::vector<std::pair<double, std::string>> expected = {{1.0, "1P"}, {1.6, "2P"}, {2.8, "2S"}, {3.4, "1S"},
                                                            {4.6, "1P"}, {6.0, "2P"}, {7.2, "2S"}};
    double at = 0;
    for (const auto& [when, what] : expected) {
        // The table holds times since opening, while seconds() takes a step: from 1.0 to 1.6 it
        // runs 72 frames. Samples lie at least 0.2 s from a switch, so the odd frame spent in tap
        // does not matter. The sample at 7.2 falls 2.8 s into the second loop and must match the
        // one at 2.8.
        seconds(when - at);
        at = when;
        EXPECT_EQ(state(), what) << "at " << when;
    }
    tap("Menu/HelpPanel/Panel/CloseButton");
    EXPECT_FALSE(shown("Menu/HelpPanel"));
    tap("Menu/FrontPage/HelpButton");
    seconds(1.0);
    // The panel was closed 2.8 s into its loop. Had it resumed there, one second more would give
    // 3.8 s, which reads "1S", so "1P" proves a fresh start.
    EXPECT_EQ(state(), "1P");
    seconds(0.6);
    EXPECT_EQ(state(), "2P");
}

// The help panel's purchase is a demonstration: touched (the price, the hand), it buys nothing and
// answers as any touch that cannot act, with a shake and a soft sound.
TEST_F(MenuLook, TheHelpPanelsDemonstrationBuysNothingAndSaysSo) {
    load_game_sounds(*engine);
    open_menu();
    const std::int32_t coins = totalscore(store()), gold = golds(store());
    tap("Menu/FrontPage/HelpButton");
    EXPECT_EQ(label("Menu/HelpPanel/Panel/Demo/PriceText/Text"), "600") << "the grill's own price";
    GameObject& demo = *engine->find("Menu/HelpPanel/Panel/Demo");
    for (const char* touched : {"Menu/HelpPanel/Panel/Demo/PriceText", "Menu/HelpPanel/Panel/Demo/Hand"}) {
        SCOPED_TRACE(touched);
        seconds(0.5);
        tap(touched);
        const ItemFeel* feel = demo.get<ItemFeel>();
        ASSERT_NE(feel, nullptr);
        EXPECT_TRUE(feel->refusedSound->is_playing());
        EXPECT_NE(demo.local_rotation(), 0);
        EXPECT_EQ(totalscore(store()), coins);
        EXPECT_EQ(golds(store()), gold);
    }
}

TEST_F(MenuLook, TheMenusSoundButtonFollowsAMuteMadeElsewhere) {
    open_menu();
    ASSERT_TRUE(SoundManager::menuSoundButton);
    EXPECT_TRUE(shown("Menu/FrontPage/SoundToggle/SoundON"));
    EXPECT_FALSE(shown("Menu/FrontPage/SoundToggle/SoundOFF"));
    // A level's own toggle mutes: the menu's button shows the muted state.
    GameObject* level_toggle = nullptr;
    {
        Engine::BuildScope scope(*engine);
        level_toggle = &engine->create("LevelToggle");
        level_toggle->add<SoundManager>();
    }
    // Gives the new toggle a frame in the running scene before it is pressed.
    frames(1);
    level_toggle->get<SoundManager>()->OnSoundONClick();
    // SOUNDON holds 1 when muted, despite its name. The fallback is the opposite of the expected
    // value here and after the tap, so a missing key fails.
    EXPECT_EQ(store().get_int("SOUNDON", 0), 1);
    // No frame runs between the press and this check, so the menu's button has to change within
    // the call.
    EXPECT_FALSE(shown("Menu/FrontPage/SoundToggle/SoundON"));
    EXPECT_TRUE(shown("Menu/FrontPage/SoundToggle/SoundOFF"));
    tap("Menu/FrontPage/SoundToggle/SoundOFF");
    EXPECT_EQ(store().get_int("SOUNDON", 1), 0);
    EXPECT_TRUE(shown("Menu/FrontPage/SoundToggle/SoundON"));
}

}  // namespace
}  // namespace sk::test
