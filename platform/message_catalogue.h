#pragma once
// A compiled message catalogue (the .mo files msgfmt writes): the texts of one language, each
// found by the game's own text it replaces.
#include <string>
#include <string_view>
#include <vector>

namespace sk {

class MessageCatalogue {
public:
    // Reads a compiled catalogue; on failure the catalogue stays empty and `error` says why.
    bool load_file(const std::string& path, std::string& error);
    // The same from the bytes of a file (either byte order, as msgfmt may write either).
    bool load_bytes(std::string_view bytes, std::string& error);

    // The translation of `original`, or nullptr when the catalogue has none.
    const std::string* find(std::string_view original) const;
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::string original, translation;
    };
    std::vector<Entry> entries_;  // sorted by original, for look-ups that allocate nothing
};

}  // namespace sk
