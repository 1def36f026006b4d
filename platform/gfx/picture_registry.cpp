/*
 * Turns picture names into small integer ids and remembers the size and file path found for each.
 * The first request for a name checks it, reads the SVG and parses its size; later requests are
 * answered from the map. An id is the index of its entry in a vector that only grows, so ids stay
 * valid as long as the registry. Failures get an entry too, with an empty path and default info.
 */
#include "platform/gfx/picture_registry.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/gfx/svg_size.h"

namespace sk {

namespace {

// Lets path() and name() return a reference even when the id is unknown.
const std::string kEmpty;

bool read_file(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

}  // namespace

bool is_safe_picture_name(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // The loop also runs with start equal to the size, so the empty part after a trailing slash is
    // seen: "US/" splits into "US" and "" and is refused.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

PictureRegistry::PictureRegistry(std::string pictures_dir) : dir_(std::move(pictures_dir)) {}

PictureId PictureRegistry::id(std::string_view name) {
    if (auto it = by_name_.find(name); it != by_name_.end()) return it->second;
    std::string key(name);

    Entry entry{key, {}, {}};
    if (!is_safe_picture_name(name)) {
        spdlog::error("picture name '{}' is not a resource name inside the pictures folder", key);
    } else {
        const std::string path = dir_ + "/" + key + ".svg";
        std::string text;
        if (!read_file(path, text)) {
            spdlog::error("picture '{}' not found ({})", key, path);
        } else if (const SvgSize size = parse_svg_size(text); !size.ok) {
            spdlog::error("picture '{}' is not an SVG with a size ({})", key, path);
        } else {
            entry.path = path;
            entry.info = PictureInfo{size.width, size.height, true};
        }
    }
    // The id is taken before the push, so it equals the index of the new entry; the two containers
    // must grow together.
    const auto id = static_cast<PictureId>(entries_.size());
    entries_.push_back(std::move(entry));
    by_name_.emplace(std::move(key), id);
    return id;
}

PictureInfo PictureRegistry::info(PictureId id) const {
    return valid(id) ? entries_[static_cast<std::size_t>(id)].info : PictureInfo{};
}

// The reference points into the entry vector, so a later id() call that adds a name may invalidate
// it.
const std::string& PictureRegistry::path(PictureId id) const {
    return valid(id) ? entries_[static_cast<std::size_t>(id)].path : kEmpty;
}

const std::string& PictureRegistry::name(PictureId id) const {
    return valid(id) ? entries_[static_cast<std::size_t>(id)].name : kEmpty;
}

}  // namespace sk
