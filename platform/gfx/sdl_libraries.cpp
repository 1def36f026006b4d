#include "platform/gfx/sdl_libraries.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <spdlog/spdlog.h>

namespace sk {

namespace {
int image_users = 0;  // SDL_image's IMG_Init does not count its callers, so we do
}

SdlLibraries::SdlLibraries() {
    ttf_ok_ = TTF_Init() == 0;  // SDL_ttf counts nested inits itself
    if (!ttf_ok_) spdlog::error("text engine failed to start: {}", TTF_GetError());
    if (image_users++ == 0 && (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        spdlog::warn("PNG support failed to load, screenshots may fail: {}", IMG_GetError());
    }
}

SdlLibraries::~SdlLibraries() {
    if (ttf_ok_) TTF_Quit();
    if (--image_users == 0) IMG_Quit();
}

}  // namespace sk
