#pragma once
// Pictures by resource name: "US/base-flat-1" is <pictures_dir>/US/base-flat-1.svg. Each name
// gets one id for the run, also when the file is missing (it then draws as a placeholder and
// its info says found=false); the error is logged once, when the name is first asked for.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/gfx/backend.h"
#include "platform/text_hash.h"

namespace sk {

class PictureRegistry {
public:
    explicit PictureRegistry(std::string pictures_dir);

    PictureId id(std::string_view name);
    PictureInfo info(PictureId id) const;
    // The SVG file of a found picture; empty for ids that are unknown or not found.
    const std::string& path(PictureId id) const;
    const std::string& name(PictureId id) const;
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::string name, path;
        PictureInfo info;
    };
    bool valid(PictureId id) const { return id >= 0 && static_cast<std::size_t>(id) < entries_.size(); }

    std::string dir_;
    std::vector<Entry> entries_;
    std::unordered_map<std::string, PictureId, TextHash, std::equal_to<>> by_name_;
};

// A resource name that stays inside the pictures folder: relative, no "..", no backslash.
bool is_safe_picture_name(std::string_view name);

}  // namespace sk
