// The mute toggle: the stored choice ("SOUNDON" 1 = muted), the global volume and the two
// buttons of every toggle on screen.
#include "content/canvas.h"
#include "fx/SoundManager.h"
#include "fx_fixture.h"

namespace sk {
namespace {

// Builds mute toggles from a canvas, a holder and two buttons, then checks the stored choice, the
// global volume and which button is visible. SoundON is shown while sound plays, and pressing it
// mutes; SoundOFF does the reverse. A toggle applies the stored value when it starts and when it
// is shown again. A press also updates the toggle held in menuSoundButton, but not other ones.
class SoundToggle : public test::FxTest {
protected:
    // A toggle as a scene holds it: two buttons below it, found by name when it starts.
    SoundManager& make_toggle(const std::string& name, bool show_button = true, int canvas_order = 1) {
        // The component is added before its buttons exist and before showButton is set; the scope
        // delays its hooks until all of that is in place.
        Engine::BuildScope scope(*engine);
        GameObject& canvas = make_canvas(*engine, name, canvas_order);
        GameObject& holder = make_element(*engine, "Sound", canvas, {0, 0}, {200, 200});
        SoundManager& s = holder.add<SoundManager>();
        s.showButton = show_button;
        make_button(*engine, "SoundON", holder, {0, 0}, {120, 120}, "ui/button", "开", 30);
        make_button(*engine, "SoundOFF", holder, {0, 0}, {120, 120}, "ui/button", "关", 30);
        return s;
    }
    // Looks at the button's own flag, so a hidden ancestor makes no difference.
    static bool shown(const Ref<GameObject>& o) { return o && o->active_self(); }
    static void press(const Ref<GameObject>& o) { o->get<Button>()->click(); }
    float volume() { return engine->audio().global_volume(); }
    // The fallback -99 marks a missing key, as no test stores that value.
    std::int32_t stored() { return engine->store().get_int(kSoundOnKey, -99); }
};

TEST_F(SoundToggle, FirstRunPlaysAndShowsSoundOn) {
    SoundManager& s = make_toggle("Menu");
    frames(1);
    ASSERT_TRUE(s.SoundON && s.SoundOFF) << "the buttons were not found by name";
    EXPECT_TRUE(shown(s.SoundON));
    EXPECT_FALSE(shown(s.SoundOFF));
    EXPECT_FLOAT_EQ(volume(), 1);
    EXPECT_FALSE(engine->store().has_key(kSoundOnKey));  // nothing is written until the player chooses
}

TEST_F(SoundToggle, MutingInOneShowsTheMutedStateOnTheMenusToggle) {
    SoundManager& menu = make_toggle("Menu");
    SoundManager& level = make_toggle("Level");
    // This registration makes the menu follow a press in the level. The reverse does not hold:
    // after the menu unmutes, the level shows SoundOFF until it is hidden and shown again.
    SoundManager::menuSoundButton = &menu;
    frames(1);

    press(level.SoundON);
    EXPECT_EQ(stored(), 1);
    EXPECT_FLOAT_EQ(volume(), 0);
    for (SoundManager* s : {&menu, &level}) {
        EXPECT_TRUE(shown(s->SoundOFF));
        EXPECT_FALSE(shown(s->SoundON));
    }

    press(menu.SoundOFF);
    EXPECT_EQ(stored(), 0);
    EXPECT_FLOAT_EQ(volume(), 1);
    EXPECT_TRUE(shown(menu.SoundON));
    EXPECT_FALSE(shown(menu.SoundOFF));
    // The level's toggle is not the menu's: it follows when it is shown again.
    EXPECT_TRUE(shown(level.SoundOFF));
    level.game_object().set_active(false);
    level.game_object().set_active(true);
    EXPECT_TRUE(shown(level.SoundON));
    EXPECT_FALSE(shown(level.SoundOFF));
}

TEST_F(SoundToggle, MutedInALevelTheMenuSceneStartsMuted) {
    engine->register_scene(0, "MenuScene", [this](Engine&) { SoundManager::menuSoundButton = &make_toggle("Menu"); });
    engine->register_scene(1, "US_Scene", [this](Engine&) { make_toggle("Level"); });
    engine->load_scene(1);
    frames(2);
    press(engine->find("Level/Sound")->get<SoundManager>()->SoundON);
    // The menu toggle is first built here, after the mute, so it must take its state from the
    // store.
    engine->load_scene(0);
    frames(2);
    SoundManager* menu = SoundManager::menuSoundButton.get();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(shown(menu->SoundOFF));
    EXPECT_FALSE(shown(menu->SoundON));
    EXPECT_FLOAT_EQ(volume(), 0);
}

TEST_F(SoundToggle, WithoutShowButtonOnlyTheVolumeChanges) {
    SoundManager& s = make_toggle("Level", false);
    frames(1);
    EXPECT_TRUE(shown(s.SoundON));
    EXPECT_TRUE(shown(s.SoundOFF));  // both as the scene left them
    // Only the volume moves, from 1 to 0 and later back to 1; with showButton false both buttons
    // stay active.
    s.OnSoundONClick();
    EXPECT_FLOAT_EQ(volume(), 0);
    EXPECT_TRUE(shown(s.SoundON));
    EXPECT_TRUE(shown(s.SoundOFF));
    s.OnSoundOFFClick();
    EXPECT_FLOAT_EQ(volume(), 1);
    EXPECT_TRUE(shown(s.SoundON));
    EXPECT_TRUE(shown(s.SoundOFF));
}

TEST_F(SoundToggle, TheStoredValueDecidesAndAnyOtherValueChangesNothing) {
    struct Case {
        int stored;
        float volume;
        bool on_shown, off_shown;
    };
    // The volume starts at 0.5 and both buttons shown, so "nothing changed" can be seen.
    const Case cases[] = {{0, 1, true, false}, {1, 0, false, true}, {2, 0.5f, true, true}, {-1, 0.5f, true, true}};
    for (const auto& c : cases) {
        // Both values are set before the toggle is built because it reads the store when it
        // starts. A stored 2 leaves the volume at 0.5 and both buttons shown, as does -1.
        engine->store().set_int(kSoundOnKey, c.stored);
        engine->audio().set_global_volume(0.5f);
        SoundManager& s = make_toggle("Toggle" + std::to_string(c.stored));
        frames(1);
        EXPECT_FLOAT_EQ(volume(), c.volume) << c.stored;
        EXPECT_EQ(shown(s.SoundON), c.on_shown) << c.stored;
        EXPECT_EQ(shown(s.SoundOFF), c.off_shown) << c.stored;
        // Removing the whole canvas and stepping a frame keeps this round's toggle out of the
        // next.
        engine->destroy(s.game_object().root());
        frames(1);
    }
}

TEST_F(SoundToggle, ThePlayersTapOnTheButtonMutes) {
    SoundManager& s = make_toggle("Menu");
    frames(1);
    // Both buttons lie at the canvas centre, but SoundOFF is hidden, so the tap lands on SoundON.
    // The release swaps them under the pointer, and one tap must not toggle twice.
    engine->push_event({PlatformEvent::Kind::PointerDown, 960, 540});
    frames(1);
    engine->push_event({PlatformEvent::Kind::PointerUp, 960, 540});
    frames(1);
    EXPECT_EQ(stored(), 1);
    EXPECT_TRUE(shown(s.SoundOFF));
    EXPECT_FALSE(shown(s.SoundON));
}

}  // namespace
}  // namespace sk
