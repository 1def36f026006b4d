#include "platform/gfx/font_faces.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace sk {

FontFaces::FontFaces(FontFaceFile regular, FontFaceFile bold, std::size_t max_faces)
    : regular_{std::move(regular), nullptr},
      bold_{std::move(bold), nullptr},
      max_faces_(std::max<std::size_t>(2, max_faces)) {
    faces_.reserve(max_faces_);
}

FontFaces::~FontFaces() = default;  // faces close before the bytes they read from

FontPtr FontFaces::open_face(Source& source, int px) {
    if (source.file.path.empty()) return nullptr;
    if (!source.bytes) source.bytes = MappedFile::open(source.file.path);
    if (!source.bytes) return nullptr;
    SDL_RWops* stream = SDL_RWFromConstMem(source.bytes->data(), static_cast<int>(source.bytes->size()));
    FontPtr font(stream != nullptr ? TTF_OpenFontIndexRW(stream, 1, px, source.file.index) : nullptr);
    if (!font) {
        spdlog::error("label font {} could not be opened: {}", source.file.path, TTF_GetError());
        return nullptr;
    }
    if (source.file.embolden) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
    ++opened_;
    return font;
}

bool FontFaces::fall_back_to_emboldened() {
    if (regular_.file.path.empty() || (bold_.file.embolden && bold_.file.path == regular_.file.path)) return false;
    bold_ = Source{FontFaceFile{regular_.file.path, regular_.file.index, true}, regular_.bytes};
    return true;
}

TTF_Font* FontFaces::get(int px, bool bold) {
    if (!has_font()) return nullptr;
    ++uses_;
    for (Face& f : faces_) {
        if (f.px == px && f.bold == bold) {
            f.used = uses_;
            return f.font.get();
        }
    }
    Source& source = bold ? bold_ : regular_;
    if (faces_.size() >= max_faces_) {
        // Every face is in use: the one asked for longest ago of the same weight takes the new size.
        Face* oldest = nullptr;
        for (Face& f : faces_)
            if (f.bold == bold && (oldest == nullptr || f.used < oldest->used)) oldest = &f;
        if (oldest != nullptr && TTF_SetFontSize(oldest->font.get(), px) == 0) {
            oldest->px = px;
            oldest->used = uses_;
            return oldest->font.get();
        }
        // None of this weight (or the size was refused): the oldest face of all makes room.
        const auto victim = std::min_element(faces_.begin(), faces_.end(),
                                             [](const Face& a, const Face& b) { return a.used < b.used; });
        faces_.erase(victim);
    }
    FontPtr font = open_face(source, px);
    if (!font) {
        if (bold && fall_back_to_emboldened()) return get(px, true);
        if (!bold) regular_.file.path.clear();  // do not retry it every frame
        if (bold) bold_.file.path.clear();
        return nullptr;
    }
    faces_.push_back(Face{std::move(font), px, bold, uses_});
    return faces_.back().font.get();
}

}  // namespace sk
