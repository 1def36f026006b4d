/*
 * Sorts a path into a ProgressFileKind in two stages: file status first, then up to 100 bytes of
 * content. The status check must come before the open, which could block on a FIFO.
 */
#include "platform/store/progress_file_kind.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace sk::store_detail {
namespace fs = std::filesystem;

ProgressFileKind progress_file_kind(const std::string& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // Tested before `ec`, since a missing file may set an error too.
    if (status.type() == fs::file_type::not_found) return ProgressFileKind::Missing;
    if (ec || !fs::is_regular_file(status)) return ProgressFileKind::NotRegular;

    std::ifstream in(path, std::ios::binary);
    // Unreadable for us: SQLite tells why when it opens it, and nothing is moved.
    if (!in) return ProgressFileKind::Store;
    std::array<char, 100> header{};
    in.read(header.data(), header.size());
    // A short file fails the read, yet gcount() still tells how many bytes arrived.
    const auto got = static_cast<std::size_t>(in.gcount());
    if (got == 0) return ProgressFileKind::Empty;
    // The explicit length keeps the closing zero byte, which belongs to the signature.
    constexpr std::string_view magic("SQLite format 3\0", 16);
    const std::string_view start(header.data(), got);
    // Six bytes "SQLite" begin the signature and give Cut; "hello" gives Foreign.
    if (got < magic.size()) return magic.starts_with(start) ? ProgressFileKind::Cut : ProgressFileKind::Foreign;
    // With the signature intact, 16 to 99 bytes are Cut and a full 100 are Store.
    if (start.starts_with(magic)) return got < header.size() ? ProgressFileKind::Cut : ProgressFileKind::Store;
    // A crash can leave a file's first blocks zero-filled while its size stays.
    if (std::all_of(start.begin(), start.end(), [](char c) { return c == 0; })) return ProgressFileKind::Cut;
    return ProgressFileKind::Foreign;
}

std::string describe_kind(ProgressFileKind kind) {
    switch (kind) {
    case ProgressFileKind::Missing:
        return "missing";
    case ProgressFileKind::NotRegular:
        return "not a regular file";
    case ProgressFileKind::Empty:
        return "empty";
    case ProgressFileKind::Store:
        return "a progress file";
    case ProgressFileKind::Cut:
        return "cut short or zero-filled";
    case ProgressFileKind::Foreign:
        return "not a progress file (no SQLite header)";
    }
    return "unknown";
}

}  // namespace sk::store_detail
