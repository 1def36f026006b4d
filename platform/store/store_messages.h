#pragma once
// What the player is told when the store cannot keep their progress.
#include <cstddef>
#include <string>
#include <string_view>

namespace sk::store_detail {

// The old file could not be read; it was kept aside and the game starts from the beginning.
inline constexpr std::string_view damaged_notice = "存档已损坏，已为你重新开始游戏。";
// The old file was damaged and kept aside; `count` of its values still read and were kept.
std::string recovered_notice(std::size_t count);
// The old file could not be read and could not be moved away either.
inline constexpr std::string_view damaged_kept_notice = "存档已损坏，本次游戏进度将无法保存。";
// Another game window is open on the same progress file.
inline constexpr std::string_view in_use_notice = "另一个游戏窗口正在使用这份存档，请先关闭它再打开游戏。";
// The file cannot be written at all this run.
inline constexpr std::string_view unsaved_notice = "无法写入存档，本次游戏进度将无法保存。";

// One short sentence saying why writes fail, from SQLite's result code.
std::string problem_for(int code);

}  // namespace sk::store_detail
