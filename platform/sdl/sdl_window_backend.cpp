#include "platform/sdl/sdl_window_backend.h"

#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace sk {

SdlWindowBackend::VideoSubsystem::VideoSubsystem() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("no video device for a window: ") + SDL_GetError());
    }
}

SdlWindowBackend::VideoSubsystem::~VideoSubsystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS); }

SdlWindowBackend::SdlWindowBackend(const BackendOptions& options) : pictures_(options.asset_dir + "/pictures") {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   std::max(1, options.window_width), std::max(1, options.window_height),
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) throw std::runtime_error(std::string("window could not be opened: ") + SDL_GetError());
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!renderer_) {
        spdlog::warn("no accelerated renderer ({}), drawing in software", SDL_GetError());
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer_) throw std::runtime_error(std::string("no renderer for the window: ") + SDL_GetError());
    SDL_RenderSetLogicalSize(renderer_.get(), static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight));
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    spdlog::info("window {}x{} with the {} renderer", options.window_width, options.window_height,
                 info.name != nullptr ? info.name : "?");
    drawer_ = std::make_unique<DrawListRenderer>(renderer_.get(), pictures_);
    drawer_->set_sharp_copies(true);
}

SdlWindowBackend::~SdlWindowBackend() {
    drawer_.reset();  // textures go before their renderer
    renderer_.reset();
    window_.reset();
}

void SdlWindowBackend::poll_events(std::vector<PlatformEvent>& out) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (events_.map(event, out)) {
            case WindowAction::ToggleFullscreen: set_fullscreen(!fullscreen_); break;
            case WindowAction::DropTextures: drawer_->drop_textures(); break;
            case WindowAction::None: break;
        }
    }
}

float SdlWindowBackend::pixel_scale() const {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_.get(), &sx, &sy);
    return std::max(sx, sy);
}

void SdlWindowBackend::render(const DrawList& list) {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);  // the letterbox bars
    SDL_RenderClear(renderer_.get());
    drawer_->draw(list, pixel_scale());
    SDL_RenderPresent(renderer_.get());
}

bool SdlWindowBackend::screenshot(const std::string& path, const DrawList& list) {
    // Drawn into a canvas-sized target, so the picture is the design canvas at 1:1 whatever
    // the window's size, without the bars.
    const int w = static_cast<int>(kDesignWidth), h = static_cast<int>(kDesignHeight);
    TexturePtr target(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!target || !shot || SDL_SetRenderTarget(renderer_.get(), target.get()) != 0) {
        spdlog::error("screenshot {} failed: {}", path, SDL_GetError());
        return false;
    }
    drawer_->draw(list, 1.0f);
    const bool read =
        SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    if (!read || IMG_SavePNG(shot.get(), path.c_str()) != 0) {
        spdlog::error("screenshot {} failed: {}", path, read ? IMG_GetError() : SDL_GetError());
        return false;
    }
    return true;
}

void SdlWindowBackend::measure_text(const std::string& text, float font_px, float box_w, float& out_w, float& out_h) {
    drawer_->text().measure(text, font_px, box_w, out_w, out_h);
}

void SdlWindowBackend::set_fullscreen(bool on) {
    if (SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        spdlog::warn("fullscreen could not be {}: {}", on ? "entered" : "left", SDL_GetError());
        return;
    }
    fullscreen_ = on;
}

}  // namespace sk
