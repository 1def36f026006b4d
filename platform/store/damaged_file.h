#pragma once
// Keeping a damaged store file out of the way without losing it.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sk::store_detail {

// The name a copy kept beside `file` gets: "<name>.<tag>-YYYYmmdd-HHMMSS" in local time,
// followed by "-2", "-3", ... for `attempt` 2, 3, ...
std::filesystem::path kept_copy_name(const std::filesystem::path& file, std::string_view tag,
                                     std::chrono::system_clock::time_point now, int attempt);
// The first of those names that nothing holds yet.
std::filesystem::path free_kept_copy_name(const std::filesystem::path& file, std::string_view tag,
                                          std::chrono::system_clock::time_point now);
// The name a damaged file gets beside itself: "<name>.damaged-YYYYmmdd-HHMMSS".
std::filesystem::path damaged_name(const std::filesystem::path& file, std::chrono::system_clock::time_point now,
                                   int attempt);

// Moves `file` and its "-wal" and "-shm" companions to the first free damaged name. Returns the
// new path of the main file, or nothing (with the reason in `error`) when a part could not be
// moved. Nothing is ever deleted.
std::optional<std::filesystem::path> set_aside_damaged(const std::filesystem::path& file,
                                                       std::chrono::system_clock::time_point now,
                                                       std::string& error);

}  // namespace sk::store_detail
