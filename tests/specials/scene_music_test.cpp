// The music of the menu and the stand, on the real scenes: which tune plays, how loud beside the
// effects, that a scene change takes its music with it, that the mute switch covers it, and that
// the counter's sides sound from their sides.
#include "content/menu/scene.h"
#include "fx/LevelSoundManager.h"
#include "fx/SceneMusic.h"
#include "fx/SoundManager.h"
#include "specials_fixture.h"

namespace sk::test {

namespace {

class SceneMusicTest : public SpecialsTest {
public:
    SceneMusicTest() { register_menu_content(*engine); }

    SceneMusic& music() {
        SceneMusic* m = SceneMusic::instance.get();
        EXPECT_NE(m, nullptr) << "the scene has no music";
        return *m;
    }
    void menu() {
        engine->load_scene("MenuScene");
        frames(2);
    }
};

}  // namespace

TEST_F(SceneMusicTest, TheMenuPlaysItsTuneAloneAndTheStandItsOwnOverTheStreet) {
    menu();
    Ref<AudioSource> menu_tune = music().tune;
    ASSERT_TRUE(menu_tune);
    EXPECT_EQ(menu_tune->clip, "tune_menu");
    EXPECT_TRUE(menu_tune->is_playing());
    EXPECT_FALSE(music().street) << "the menu is not on the street";

    returning_player();
    play(3);
    EXPECT_FALSE(menu_tune) << "the menu's tune outlived the menu";
    ASSERT_TRUE(music().tune && music().street);
    EXPECT_EQ(music().tune->clip, "tune_us");
    EXPECT_EQ(music().street->clip, "street_ambience");
    EXPECT_TRUE(music().tune->is_playing());
    EXPECT_TRUE(music().street->is_playing());
    // Under the effects: the stand's own sounds play at full volume.
    EXPECT_LT(music().tune->volume, 0.5f);
    EXPECT_LT(music().street->volume, music().tune->volume);
    ASSERT_TRUE(LevelSoundManager::instance);
    EXPECT_EQ(LevelSoundManager::instance->coin_click->volume, 1.0f);

    // Back to the menu: one tune again, the menu's, from a fresh music object.
    engine->load_scene("MenuScene");
    frames(2);
    EXPECT_EQ(music().tune->clip, "tune_menu");
    EXPECT_FALSE(music().street);
}

TEST_F(SceneMusicTest, TheMuteSwitchSilencesTheMusicWithEverythingElse) {
    menu();
    GameObject* mute = engine->find("SoundON");
    ASSERT_NE(mute, nullptr);
    tap_canvas(*mute);
    EXPECT_EQ(engine->audio().global_volume(), 0.0f);
    EXPECT_EQ(store().get_int(kSoundOnKey, 0), 1);

    // The choice holds on the stand: its music and street play, silenced with the effects.
    returning_player();
    play(3);
    EXPECT_EQ(engine->audio().global_volume(), 0.0f);
    EXPECT_TRUE(music().tune->is_playing());

    menu();
    GameObject* unmute = engine->find("SoundOFF");
    ASSERT_NE(unmute, nullptr);
    tap_canvas(*unmute);
    EXPECT_EQ(engine->audio().global_volume(), 1.0f);
    EXPECT_TRUE(music().tune->is_playing());
}

TEST_F(SceneMusicTest, TheCountersSidesSoundFromTheirSides) {
    returning_player();
    play(3);
    GameObject* left = engine->find("coins_0");
    GameObject* right = engine->find("coins_" + std::to_string(handler().coinImages.size() - 1));
    ASSERT_TRUE(left && right);
    ASSERT_LT(left->position().x, right->position().x);
    LevelSoundManager& bank = *LevelSoundManager::instance;

    LevelSoundManager::play(&LevelSoundManager::coin_click, *left);
    const float left_pan = bank.coin_click->pan();
    LevelSoundManager::play(&LevelSoundManager::coin_click, *right);
    const float right_pan = bank.coin_click->pan();
    EXPECT_LT(left_pan, -0.1f);
    EXPECT_GT(right_pan, 0.1f);
    EXPECT_LE(std::abs(left_pan), 0.4f) << "a little, not all the way";
    EXPECT_LE(std::abs(right_pan), 0.4f);

    // Without a place, and from the HUD's canvas, sounds play in the middle.
    LevelSoundManager::play(&LevelSoundManager::coin_click);
    EXPECT_EQ(bank.coin_click->pan(), 0.0f);
    LevelSoundManager::play(&LevelSoundManager::coin_click, ui().game_object());
    EXPECT_EQ(bank.coin_click->pan(), 0.0f);
    EXPECT_EQ(music().tune->pan(), 0.0f);
}

}  // namespace sk::test
