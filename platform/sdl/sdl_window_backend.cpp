/*
 * Opens the window and its renderer, feeds SDL's events to the engine, draws the lists it is given
 * and switches fullscreen. Polling runs each event through the mapper and carries out the window
 * action that comes back, so F11 ends in the same switch as a call from the engine. Entering
 * fullscreen sets a deadline, and a later poll checks whether the window really fills its screen;
 * if not, the window is stretched over it without borders. Leaving has to undo whichever of the
 * two ways was used, then puts back the remembered size and place.
 */
#include "platform/sdl/sdl_window_backend.h"

#include "platform/sdl/x11_window_size.h"

#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace sk {

SdlWindowBackend::VideoSubsystem::VideoSubsystem() {
    // A constructor that throws gets no destructor call, so the matching SDL_QuitSubSystem runs
    // only after a start that worked.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("no video device for a window: ") + SDL_GetError());
    }
}

SdlWindowBackend::VideoSubsystem::~VideoSubsystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS); }

namespace {

// Whether a fair part of the window (its title bar's worth) is on one of the screens, so that a
// place remembered from a screen since unplugged never opens the window out of sight.
bool on_a_screen(const WindowPlace& p) {
    const int screens = SDL_GetNumVideoDisplays();
    for (int i = 0; i < screens; ++i) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(i, &bounds) != 0) continue;
        const SDL_Rect top{p.x, p.y, p.width, std::min(p.height, 48)};
        SDL_Rect seen{};
        // At least 100 pixels of the strip's width must show, or all of it when the window is
        // narrower. On a screen 1920 wide, a window 800 wide at x = 1850 shows 70 and is refused.
        if (SDL_IntersectRect(&bounds, &top, &seen) && seen.w >= std::min(p.width, 100)) return true;
    }
    return false;
}

}  // namespace

SdlWindowBackend::SdlWindowBackend(const BackendOptions& options) : pictures_(options.asset_dir + "/pictures") {
    // SDL reads these hints when it creates the renderer and its textures, so they have to be set
    // before both.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    int w = std::max(1, options.window_width), h = std::max(1, options.window_height);
    if (options.window_place) {
        w = options.window_place->width;
        h = options.window_place->height;
        // A remembered size is used even when its position is refused; the window then opens
        // centred.
        if (on_a_screen(*options.window_place)) {
            x = options.window_place->x;
            y = options.window_place->y;
        }
    }
    window_.reset(SDL_CreateWindow(options.title.c_str(), x, y, w, h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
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
    windowed_ = current_place();
    if (options.fullscreen) set_fullscreen(true);
}

WindowPlace SdlWindowBackend::current_place() const {
    WindowPlace p;
    SDL_GetWindowPosition(window_.get(), &p.x, &p.y);
    SDL_GetWindowSize(window_.get(), &p.width, &p.height);
    return p;
}

std::optional<WindowPlace> SdlWindowBackend::window_place() const {
    // In fullscreen the live values would be the screen's own, so the place saved on entering is
    // given instead.
    return fullscreen_ ? windowed_ : current_place();
}

void SdlWindowBackend::fit_picture() {
    SDL_RenderSetLogicalSize(renderer_.get(), static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight));
}

SdlWindowBackend::~SdlWindowBackend() {
    drawer_.reset();  // textures go before their renderer
    renderer_.reset();
    window_.reset();
}

void SdlWindowBackend::hide_window() {
    if (!window_) return;
    SDL_HideWindow(window_.get());
    SDL_PumpEvents();  // the window system hears of it now, not when the program ends
}

void SdlWindowBackend::poll_events(std::vector<PlatformEvent>& out) {
    // The check waits here rather than blocking in the switch, so events and frames go on in the
    // meantime.
    if (check_fullscreen_at_ != 0 && SDL_GetTicks64() >= check_fullscreen_at_) check_fullscreen_took();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (events_.map(event, out)) {
            case WindowAction::ToggleFullscreen: set_fullscreen(!fullscreen_); break;
            case WindowAction::DropTextures: drawer_->drop_textures(); break;
            case WindowAction::Resized: fit_picture(); break;
            case WindowAction::None: break;
        }
    }
}

float SdlWindowBackend::pixel_scale() const {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_.get(), &sx, &sy);
    // Real pixels per design pixel: an output of 2880 x 1620 for the 1920 x 1080 canvas gives 1.5.
    return std::max(sx, sy);
}

void SdlWindowBackend::render(const DrawList& list) {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);  // the letterbox bars
    // The clear ignores the viewport, so it reaches the bars outside the canvas as well.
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
    // SDL reads from the current render target, so this must come before the target is set back to
    // the window.
    const bool read =
        SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    // Done before the result is looked at, so that a failed read does not leave later frames
    // drawing into the texture.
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

// True also stands for "cannot tell", so that in doubt the window is left as it is.
bool SdlWindowBackend::covers_its_screen() const {
    SDL_Rect bounds{};
    const int screen = SDL_GetWindowDisplayIndex(window_.get());
    if (screen < 0 || SDL_GetDisplayBounds(screen, &bounds) != 0) return true;  // nothing to compare with
    int w = 0, h = 0;
    if (!x11_window_size(window_.get(), w, h)) return true;  // only X11 tells what SDL does not know
    return w >= bounds.w && h >= bounds.h;
}

void SdlWindowBackend::check_fullscreen_took() {
    // Cleared first, so each entry into fullscreen is checked once.
    check_fullscreen_at_ = 0;
    if (!fullscreen_ || covering_ || covers_its_screen()) return;
    SDL_Rect bounds{};
    // The display index is negative on failure; the first screen is used then.
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_.get())), &bounds) != 0) return;
    spdlog::info("the window manager did not make the window fullscreen; it covers the screen itself");
    // While SDL counts the window as fullscreen, a new size is only stored for later, so that
    // state has to end before the border, place and size are changed.
    SDL_SetWindowFullscreen(window_.get(), 0);
    SDL_SetWindowBordered(window_.get(), SDL_FALSE);
    SDL_SetWindowPosition(window_.get(), bounds.x, bounds.y);
    SDL_SetWindowSize(window_.get(), bounds.w, bounds.h);
    SDL_RaiseWindow(window_.get());
    // fullscreen_ stays true, as to callers this is fullscreen; this flag tells set_fullscreen to
    // bring the borders back on leaving.
    covering_ = true;
    fit_picture();
}

void SdlWindowBackend::set_fullscreen(bool on) {
    // Entering twice would otherwise save the screen's size as the windowed place.
    if (on == fullscreen_) return;
    // Must be read before the switch, while the window still has its own size and place.
    if (on) windowed_ = current_place();
    check_fullscreen_at_ = 0;
    // SDL's own fullscreen was already ended when covering began, so only the borders need
    // restoring here.
    if (!on && covering_) {
        SDL_SetWindowBordered(window_.get(), SDL_TRUE);
        covering_ = false;
    } else if (SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        spdlog::warn("fullscreen could not be {}: {}", on ? "entered" : "left", SDL_GetError());
        // On failure fullscreen_ keeps its old value and no check is scheduled.
        return;
    }
    fullscreen_ = on;
    // A window manager takes a moment to answer; if it has not by then, it never will.
    if (on) check_fullscreen_at_ = SDL_GetTicks64() + 400;
    if (!on) {
        // Without a window manager that restores it, the window would keep the screen's size
        // and corner: it is given back the size and place it had.
        SDL_SetWindowSize(window_.get(), windowed_.width, windowed_.height);
        SDL_SetWindowPosition(window_.get(), windowed_.x, windowed_.y);
    }
    fit_picture();
}

}  // namespace sk
