// The settings panel, played through the pointer on the real game with a real progress file: it
// opens from the menu's front page and from a day's pause panel (the day stays stopped), its
// sliders set the volumes of the sound groups as they move, its switches and language buttons
// are kept in the settings file at once, and starting over clears the progress after a
// confirmation, keeping a copy of the old file beside it.
#include <filesystem>

#include "core/DayPace.h"
#include "core/GameSettings.h"
#include "core/TimeStop.h"
#include "core/progress/Currency.h"
#include "core/progress/ScrambledCounter.h"
#include "fx/GameSounds.h"
#include "fx/SceneMusic.h"
#include "menu/MenuManager.h"
#include "menu/SettingsPanel.h"
#include "platform/audio_source.h"
#include "platform/camera.h"
#include "platform/rect_transform.h"
#include "platform/store/sqlite_pref_store.h"
#include "tests/store/store_test_support.h"
#include "tests/us_day/us_day_player.h"

namespace sk::test {
namespace {

namespace fs = std::filesystem;

class SettingsPanelTest : public UsDayPlayed {
protected:
    TempDir dir;
    std::string progress = dir.file("progress.db");
    std::string settingsFile = dir.file("config/settings.ini");

    void SetUp() override {
        reset_shared_state();
        EngineServices s = headless_services(11);
        s.store = open_pref_store(progress, false).store;
        engine = std::make_unique<Engine>(std::move(s));
        register_content(*engine, balance);
        load_game_sounds(*engine);
        GameSettings::install(*engine, settingsFile, load_player_settings(settingsFile)).progressFile = progress;
    }
    void open_menu() {
        engine->load_scene("MenuScene");
        frames(3);
    }
    // The gear's panel, once it has popped in.
    void open_settings(std::string_view gear) {
        tap(gear);
        seconds(0.5f);
    }
    std::string caption(std::string_view button) const {
        const GameObject* text = object(button)->find("Text");
        return text ? text->get<Label>()->source_text() : std::string();
    }
    bool panel_open() const {
        const GameObject* p = engine->find("SettingsPanel");
        return p && p->active_in_hierarchy() && !p->destroyed();
    }
    // The screen point `fraction` of the way along an element, at its middle height.
    Vec2 along(std::string_view path, float fraction) const {
        const Rect box = object(path)->get<RectTransform>()->canvas_box();
        return Camera::canvas_to_screen({box.xmin + (box.xmax - box.xmin) * fraction, (box.ymin + box.ymax) / 2, 0});
    }
    std::string file_text() const { return read_file(settingsFile); }
    bool file_says(const std::string& line) const { return file_text().find(line + "\n") != std::string::npos; }
    const AudioSource& tune() const { return *SceneMusic::instance->tune; }
};

TEST_F(SettingsPanelTest, TheMenuGearOpensItAndTheSlidersSetTheVolumesAsTheyMove) {
    open_menu();
    open_settings("Menu/FrontPage/SettingsButton");
    ASSERT_TRUE(panel_open());
    AudioDevice& audio = engine->audio();
    ASSERT_TRUE(tune().is_playing());
    EXPECT_FLOAT_EQ(audio.voice_volume(tune().voice()), SceneMusic::kTuneVolume);

    // A touch a quarter along the music track: the tune that plays is a quarter as loud at once.
    press_screen(along("MusicSlider", 0.25f));
    EXPECT_NEAR(audio.group_volume(SoundGroup::Music), 0.25f, 0.01f);
    EXPECT_NEAR(audio.voice_volume(tune().voice()), SceneMusic::kTuneVolume * 0.25f, 0.005f);
    EXPECT_FLOAT_EQ(audio.group_volume(SoundGroup::Effects), 1.0f);
    EXPECT_TRUE(file_says("music_volume=0.25")) << file_text();

    // The effects slider dragged from full to silent: a sample is heard on the way.
    const Vec2 from = along("EffectsSlider", 0.98f), to = along("EffectsSlider", -0.1f);  // past the end
    engine->push_event({PlatformEvent::Kind::PointerDown, from.x, from.y});
    frames(2);
    const AudioSource& sample = *object("EffectsSlider")->get<AudioSource>();
    bool heard = false;
    for (int i = 1; i <= 20; ++i) {
        const Vec2 m = from + (to - from) * (static_cast<float>(i) / 20);
        engine->push_event({PlatformEvent::Kind::PointerMove, m.x, m.y});
        frames(1);
        heard = heard || sample.is_playing();
    }
    EXPECT_FALSE(file_says("effects_volume=0.00")) << "kept when let go, not at every step";
    engine->push_event({PlatformEvent::Kind::PointerUp, to.x, to.y});
    frames(2);
    EXPECT_TRUE(heard);
    EXPECT_FLOAT_EQ(audio.group_volume(SoundGroup::Effects), 0.0f);
    EXPECT_TRUE(file_says("effects_volume=0.00")) << file_text();
    EXPECT_FLOAT_EQ(audio.global_volume(), 1.0f) << "the mute switch stays apart";

    engine->push_event({PlatformEvent::Kind::Back});  // the back key closes it, as the close button does
    frames(2);
    EXPECT_FALSE(panel_open());
    EXPECT_EQ(engine->find("ExitPanel"), nullptr) << "the back key only closed the panel on top";
    // The next run starts with what was chosen.
    const SettingsLoad again = load_player_settings(settingsFile);
    EXPECT_NEAR(again.settings.musicVolume, 0.25f, 0.001f);
    EXPECT_FLOAT_EQ(again.settings.effectsVolume, 0.0f);
}

TEST_F(SettingsPanelTest, TheSwitchesAndTheLanguageAreKeptAtOnce) {
    open_menu();
    open_settings("Menu/FrontPage/SettingsButton");
    tap("RelaxedSwitch");
    EXPECT_TRUE(DayPace::relaxed);
    EXPECT_TRUE(file_says("relaxed_pace=on"));
    EXPECT_EQ(caption("RelaxedSwitch"), "开");
    tap("FullscreenSwitch");
    EXPECT_TRUE(engine->backend().fullscreen());
    EXPECT_TRUE(file_says("fullscreen=on"));
    tap("FullscreenSwitch");
    EXPECT_FALSE(engine->backend().fullscreen());
    EXPECT_TRUE(file_says("fullscreen=off"));

    // Another language rebuilds the menu, with the panel open again on it.
    const ObjectHandle before = MenuManager::_instance->game_object().handle();
    tap("EnglishButton");
    frames(3);
    EXPECT_EQ(current_language(), Language::English);
    EXPECT_TRUE(file_says("language=en"));
    EXPECT_FALSE(engine->alive(before)) << "the menu was built again";
    ASSERT_TRUE(panel_open());
    EXPECT_EQ(caption("RelaxedSwitch"), "开") << "the panel shows the settings it had";
    tap("ChineseButton");
    frames(3);
    EXPECT_EQ(current_language(), Language::Chinese);
    EXPECT_TRUE(file_says("language=zh"));
    tap("RelaxedSwitch");
    EXPECT_FALSE(DayPace::relaxed);
    EXPECT_TRUE(file_says("relaxed_pace=off"));
}

TEST_F(SettingsPanelTest, FromThePausePanelTheDayStaysStoppedWhileItIsOpen) {
    open_level(2);
    start_the_day();
    seconds(3);
    tap("HUD/UIPanel/PauseButton");
    ASSERT_TRUE(UIManager::_instance->Pausepanel->active_in_hierarchy());
    open_settings("SettingsButton");
    ASSERT_TRUE(panel_open());
    EXPECT_EQ(TimeStop::holders(), 2) << "the panel holds its own stop over the pause";
    const std::string clock = label("HUD/UIPanel/Timer/Value");
    press_screen(along("MusicSlider", 0.5f));
    seconds(5);
    EXPECT_EQ(engine->time().time_scale, 0);
    EXPECT_EQ(label("HUD/UIPanel/Timer/Value"), clock);
    EXPECT_NEAR(engine->audio().group_volume(SoundGroup::Music), 0.5f, 0.01f);
    // The back key closes what is on top: the settings, then the pause panel goes on with the day.
    engine->push_event({PlatformEvent::Kind::Back});
    frames(2);
    EXPECT_FALSE(panel_open());
    EXPECT_TRUE(UIManager::_instance->Pausepanel->active_in_hierarchy());
    EXPECT_EQ(engine->time().time_scale, 0) << "the pause panel still stops the day";
    tap("ResumeButton");
    EXPECT_EQ(engine->time().time_scale, 1);
    seconds(2);
    EXPECT_NE(label("HUD/UIPanel/Timer/Value"), clock);
}

TEST_F(SettingsPanelTest, StartingOverAsksThenClearsTheProgressAndKeepsTheOldFile) {
    open_menu();
    add_golds(engine->store(), 40, engine->random());
    set_counter(engine->store(), "USLevels", 7, engine->random());
    const int golds = MenuManager::golds(engine->store());
    open_settings("Menu/FrontPage/SettingsButton");
    tap("RelaxedSwitch");  // a setting that must survive
    tap("StartOverButton");
    ASSERT_TRUE(shown("StartOverPopup"));
    tap("CancelButton");
    EXPECT_FALSE(shown("StartOverPopup"));
    EXPECT_EQ(get_counter(engine->store(), "USLevels"), 7) << "nothing cleared without the confirmation";

    tap("StartOverButton");
    tap("ConfirmButton");
    frames(3);
    EXPECT_EQ(engine->scene_name(), "MenuScene");
    EXPECT_FALSE(panel_open()) << "a fresh menu";
    EXPECT_EQ(get_counter(engine->store(), "USLevels"), 0);
    EXPECT_LT(MenuManager::golds(engine->store()), golds) << "the first-run gold, not the old balance";
    EXPECT_TRUE(engine->store().has_key("PlateUpgrade")) << "the fresh menu wrote the first-run values";
    EXPECT_TRUE(DayPace::relaxed);
    EXPECT_TRUE(file_says("relaxed_pace=on"));

    // The old progress lies beside the file, named as a damaged copy is but as "old".
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        if (entry.path().filename().string().starts_with("progress.db.old-")) kept.push_back(entry.path());
    ASSERT_EQ(kept.size(), 1u);
    const StoreOpenResult old = open_pref_store(kept.front().string(), false);
    EXPECT_EQ(get_counter(*old.store, "USLevels"), 7);
    EXPECT_EQ(MenuManager::golds(*old.store), golds);
}

TEST_F(SettingsPanelTest, StartingOverFromAPausedDayOpensAFreshMenu) {
    open_level(2);
    start_the_day();
    tap("HUD/UIPanel/PauseButton");
    open_settings("SettingsButton");
    tap("StartOverButton");
    tap("ConfirmButton");
    ASSERT_TRUE(run_until([&] { return engine->scene_name() == "MenuScene"; }, 1));
    frames(3);
    EXPECT_EQ(engine->time().time_scale, 1);
    EXPECT_EQ(TimeStop::holders(), 0);
    EXPECT_EQ(get_counter(engine->store(), "USLevels"), 0);
}

TEST_F(SettingsPanelTest, WhenNoCopyCanBeKeptNothingIsCleared) {
    open_menu();
    set_counter(engine->store(), "USLevels", 4, engine->random());
    GameSettings::_instance->progressFile = dir.file("gone/progress.db");  // a copy of nothing
    open_settings("Menu/FrontPage/SettingsButton");
    tap("StartOverButton");
    tap("ConfirmButton");
    frames(3);
    EXPECT_EQ(get_counter(engine->store(), "USLevels"), 4);
    EXPECT_TRUE(panel_open());
    EXPECT_EQ(object("StartOverPopup")->find("Panel/Message")->get<Label>()->text(),
              "无法保留旧的进度，什么都没有清除。");
    EXPECT_FALSE(fs::exists(dir.file("gone"))) << "no half copy is left";
}

// A run started with --lang or --pace plays in them over the stored choice: the panel shows what
// the run uses, and a tap on the language or pace shown is kept, not taken for "no change".
TEST_F(SettingsPanelTest, ItShowsTheLanguageAndPaceTheRunUses) {
    set_language(Language::English);  // as --lang en does over a file that says zh
    DayPace::relaxed = true;          // as --pace relaxed does over a file that says off
    open_menu();
    open_settings("Menu/FrontPage/SettingsButton");
    EXPECT_EQ(caption("RelaxedSwitch"), "开");
    EXPECT_EQ(object("EnglishButton")->get<Image>()->picture(), object("RelaxedSwitch")->get<Image>()->picture())
        << "English is the one lit";
    tap("EnglishButton");
    frames(3);
    EXPECT_TRUE(file_says("language=en")) << file_text();
}

}  // namespace
}  // namespace sk::test
