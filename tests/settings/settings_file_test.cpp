// The settings file: what the game writes it reads back; a file that is not settings is moved
// aside (never deleted) and the game goes on with the defaults; a path it cannot read is left
// alone and never written over.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/PlayerSettings.h"
#include "platform/data_folder.h"
#include "tests/store/store_test_support.h"

namespace sk {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> files_in(const fs::path& folder) {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(folder)) out.push_back(entry.path().filename());
    std::sort(out.begin(), out.end());
    return out;
}

TEST(SettingsFile, WhatIsSavedIsReadBack) {
    test::TempDir dir;
    const std::string path = dir.file("config/stallkeeper/settings.ini");  // folders made on the way
    PlayerSettings chosen;
    chosen.musicVolume = 0.25f;
    chosen.effectsVolume = 0.0f;
    chosen.relaxedPace = true;
    chosen.fullscreen = true;
    chosen.language = Language::English;
    chosen.window = WindowPlace{-40, 120, 1600, 900};
    std::string error;
    ASSERT_TRUE(save_player_settings(path, chosen, error)) << error;
    const SettingsLoad back = load_player_settings(path);
    EXPECT_EQ(back.settings, chosen);
    EXPECT_TRUE(back.problem.empty());
    EXPECT_EQ(files_in(fs::path(path).parent_path()), std::vector<fs::path>{"settings.ini"});  // no temporary left
    // A person may edit it: comments, spaces and keys of a later version are fine.
    test::write_file(path, "# mine\n  music_volume = 0.5 \r\n\nsomething_new=42\nlanguage=en\n");
    const SettingsLoad edited = load_player_settings(path);
    EXPECT_TRUE(edited.problem.empty());
    EXPECT_FLOAT_EQ(edited.settings.musicVolume, 0.5f);
    EXPECT_EQ(edited.settings.language, Language::English);
    EXPECT_FLOAT_EQ(edited.settings.effectsVolume, 1.0f);
}

TEST(SettingsFile, AMissingFileGivesTheDefaultsAndCreatesNothing) {
    test::TempDir dir;
    const SettingsLoad load = load_player_settings(dir.file("settings.ini"));
    EXPECT_EQ(load.settings, PlayerSettings{});
    EXPECT_TRUE(load.problem.empty());
    EXPECT_TRUE(files_in(dir.path()).empty());
}

TEST(SettingsFile, ADamagedFileIsSetAsideAndTheDefaultsUsed) {
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"binary bytes", std::string("SQLite format 3\0\x01\x02", 19)},
        {"a line that is not key=value", "music_volume=0.5\nloud\n"},
        {"a volume above full", "music_volume=1.5\n"},
        {"a volume that is no number", "effects_volume=half\n"},
        {"an unknown language", "language=fr\n"},
        {"a switch that is neither on nor off", "relaxed_pace=yes\n"},
        {"a window of no size", "window=10,10,0,600\n"},
        {"a window with a part missing", "window=10,10,800\n"},
        {"a key given twice", "fullscreen=on\nfullscreen=off\n"},
        {"an empty key", "=on\n"},
        {"far too long for settings", std::string(kMaxSettingsFileBytes + 1, '#')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        const std::string path = dir.file("settings.ini");
        test::write_file(path, c.text);
        const SettingsLoad load = load_player_settings(path);
        EXPECT_EQ(load.settings, PlayerSettings{});
        EXPECT_FALSE(load.problem.empty());
        ASSERT_FALSE(load.set_aside_path.empty());
        // Named as a damaged progress file is: the name, ".damaged-", the local date and time.
        const std::string aside = fs::path(load.set_aside_path).filename().string();
        EXPECT_TRUE(aside.starts_with("settings.ini.damaged-")) << aside;
        EXPECT_EQ(aside.size(), std::string("settings.ini.damaged-YYYYmmdd-HHMMSS").size()) << aside;
        EXPECT_EQ(test::read_file(load.set_aside_path), c.text);  // kept whole
        EXPECT_FALSE(fs::exists(path));
    }
}

TEST(SettingsFile, APathThatCannotBeReadIsLeftAsItIs) {
    test::TempDir dir;
    const std::string path = dir.file("settings.ini");
    fs::create_directory(path);  // a folder where the file should be
    const SettingsLoad load = load_player_settings(path);
    EXPECT_EQ(load.settings, PlayerSettings{});
    EXPECT_FALSE(load.problem.empty());
    EXPECT_TRUE(load.set_aside_path.empty());
    EXPECT_TRUE(fs::is_directory(path));
    std::string error;
    EXPECT_FALSE(save_player_settings(path, PlayerSettings{}, error));
    EXPECT_FALSE(error.empty());
}

TEST(SettingsFile, TheFolderFollowsTheConfigurationVariables) {
    const struct {
        const char* xdg;
        const char* home;
        std::string folder;
    } cases[] = {
        {"/cfg", "/home/a", "/cfg/stallkeeper/"},
        {nullptr, "/home/a", "/home/a/.config/stallkeeper/"},
        {"", "/home/a", "/home/a/.config/stallkeeper/"},
        {"relative/cfg", "/home/a", "/home/a/.config/stallkeeper/"},  // only an absolute path counts
        {nullptr, nullptr, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(config_folder_from(c.xdg, c.home), c.folder) << (c.xdg ? c.xdg : "(unset)");
    EXPECT_EQ(settings_path("/tmp/mine.ini"), "/tmp/mine.ini");
}

}  // namespace
}  // namespace sk
