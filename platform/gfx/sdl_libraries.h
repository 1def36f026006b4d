#pragma once
// Keeps SDL_ttf and SDL_image initialised while any backend lives. Both libraries are
// process-wide; SDL_image's init does not nest, so the users are counted here and the
// last one to leave shuts them down. Needs no video device.
namespace sk {

class SdlLibraries {
public:
    SdlLibraries();
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    bool text_ready() const { return ttf_ok_; }

private:
    bool ttf_ok_ = false;
};

}  // namespace sk
