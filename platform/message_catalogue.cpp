/*
 * Loads a compiled gettext catalogue into a sorted list and looks translations up in it.
 * load_file() reads the whole file and hands it to load_bytes(), which learns the byte order from
 * the magic number, then follows two parallel tables of length and offset pairs through Words.
 * Offsets are checked against the buffer before use, and the strings are copied, so the input need
 * not outlive the call. A failed load leaves the catalogue empty.
 */
#include "platform/message_catalogue.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>

#include <fmt/format.h>

namespace sk {

namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kMagicSwapped = 0xde120495;

std::uint32_t swap_bytes(std::uint32_t v) {
    return (v >> 24) | ((v >> 8) & 0xff00) | ((v << 8) & 0xff0000) | (v << 24);
}

// Reads the file's 32-bit words in the byte order its magic number tells.
struct Words {
    std::string_view bytes;
    bool swapped = false;
    bool at(std::size_t offset, std::uint32_t& out) const {
        // The offset is compared first so that the unsigned subtraction cannot wrap round.
        if (offset > bytes.size() || bytes.size() - offset < 4) return false;
        std::uint32_t v = 0;
        // Built from the highest byte down, so the result is the little-endian value on any host;
        // the unsigned cast stops bytes above 0x7F from sign-extending.
        for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[offset + i]);
        out = swapped ? swap_bytes(v) : v;
        return true;
    }
    // The string whose length and offset stand at `descriptor` in one of the two tables.
    bool string_at(std::size_t descriptor, std::string_view& out) const {
        std::uint32_t length = 0, offset = 0;
        if (!at(descriptor, length) || !at(descriptor + 4, offset)) return false;
        if (offset > bytes.size() || bytes.size() - offset < length) return false;
        out = bytes.substr(offset, length);
        return true;
    }
};

}  // namespace

bool MessageCatalogue::load_file(const std::string& path, std::string& error) {
    entries_.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = fmt::format("cannot open '{}'", path);
        return false;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!load_bytes(bytes, error)) {
        error = fmt::format("'{}': {}", path, error);
        return false;
    }
    return true;
}

bool MessageCatalogue::load_bytes(std::string_view bytes, std::string& error) {
    entries_.clear();
    Words w{bytes};
    std::uint32_t magic = 0, count = 0, originals = 0, translations = 0;
    if (!w.at(0, magic) || (magic != kMagic && magic != kMagicSwapped)) {
        error = "not a compiled message catalogue";
        return false;
    }
    // The magic itself had to be read unswapped; words read from here on follow the file's order.
    w.swapped = magic == kMagicSwapped;
    // Each entry needs 8 bytes in a table, so an 800-byte file can hold at most 100. This bounds
    // the reserve below against a damaged count.
    if (!w.at(8, count) || !w.at(12, originals) || !w.at(16, translations) || count > bytes.size() / 8) {
        error = "the catalogue's header is cut short";
        return false;
    }
    // Filled apart from entries_, so an error halfway through leaves no partial catalogue behind.
    std::vector<Entry> read;
    read.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string_view original, translation;
        if (!w.string_at(originals + std::size_t{8} * i, original) ||
            !w.string_at(translations + std::size_t{8} * i, translation)) {
            error = fmt::format("entry {} of {} points outside the file", i, count);
            return false;
        }
        // The empty original carries the catalogue's own header; a context ("ctx\4text") or a
        // plural ("one\0many") is a form the game's texts never take.
        if (original.empty() || original.find('\0') != std::string_view::npos ||
            original.find('\4') != std::string_view::npos)
            continue;
        read.push_back({std::string(original), std::string(translation)});
    }
    // find() does a binary search and depends on this order.
    std::sort(read.begin(), read.end(), [](const Entry& a, const Entry& b) { return a.original < b.original; });
    entries_ = std::move(read);
    return true;
}

const std::string* MessageCatalogue::find(std::string_view original) const {
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), original,
                                     [](const Entry& e, std::string_view o) { return e.original < o; });
    // An entry with an empty translation counts as untranslated and gives nullptr, like a missing
    // one. A returned pointer is good only until the next load.
    if (it == entries_.end() || it->original != original || it->translation.empty()) return nullptr;
    return &it->translation;
}

}  // namespace sk
