#pragma once
// The label font's faces at the sizes in use, regular and bold. Each face reads the font file
// from one copy in memory shared by the whole program (MappedFile), so a size costs no file
// reads. At most `max_faces` stay open; when a new size is asked for with all of them in use,
// the face used longest ago is set to the new size instead of another face being opened.
#include <SDL_ttf.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/mapped_file.h"
#include "platform/gfx/sdl_handles.h"

namespace sk {

struct FontFaceFile {
    std::string path;       // empty: no font
    int index = 0;          // face within a collection (.ttc)
    bool embolden = false;  // drawn bold by the text engine, the file is not bold itself
};

class FontFaces {
public:
    // A face holds about 2 MB of the font's tables, and opening one costs about a millisecond
    // while a size change costs microseconds: a menu measures its texts at some thirty sizes,
    // and a day draws at a handful.
    static constexpr std::size_t kDefaultMaxFaces = 8;

    // `bold` is used for bold runs; when it cannot be read, the regular face is emboldened.
    FontFaces(FontFaceFile regular, FontFaceFile bold, std::size_t max_faces = kDefaultMaxFaces);
    ~FontFaces();
    FontFaces(const FontFaces&) = delete;
    FontFaces& operator=(const FontFaces&) = delete;

    bool has_font() const { return !regular_.file.path.empty(); }
    // The face at `px` pixels, or nullptr when there is no usable font. It stays at that size
    // until another size of the same weight is asked for, so a caller may hold the regular
    // face while it asks for the bold one.
    TTF_Font* get(int px, bool bold);

    // Faces opened so far (a size change of an open face does not count).
    std::uint64_t opened() const { return opened_; }
    std::size_t open_now() const { return faces_.size(); }

private:
    struct Source {
        FontFaceFile file;
        std::shared_ptr<const MappedFile> bytes;  // read on first use
    };
    struct Face {
        FontPtr font;
        int px = 0;
        bool bold = false;
        std::uint64_t used = 0;  // the use counter when last asked for
    };

    FontPtr open_face(Source& source, int px);
    bool fall_back_to_emboldened();

    Source regular_, bold_;
    std::vector<Face> faces_;
    std::size_t max_faces_;
    std::uint64_t uses_ = 0, opened_ = 0;
};

}  // namespace sk
