/*
 * Draws frames into a memory surface through SDL's software renderer. The constructor builds
 * surface, renderer and drawer in that order, each needing the one before, and the destructor
 * releases the drawer and then the renderer. render() does nothing unless offscreen drawing is
 * switched on, while screenshot() draws its list regardless and then saves the surface as a PNG.
 */
#include "platform/headless/headless_backend.h"

#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include <stdexcept>
#include <string>

namespace sk {

HeadlessBackend::HeadlessBackend(const BackendOptions& options) : pictures_(options.asset_dir + "/pictures") {
    canvas_.reset(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight), 32,
                                                 SDL_PIXELFORMAT_ARGB8888));
    if (canvas_) renderer_.reset(SDL_CreateSoftwareRenderer(canvas_.get()));
    // This also catches a failed surface, since the renderer is only made when canvas_ exists.
    if (!renderer_) throw std::runtime_error(std::string("offscreen canvas could not be made: ") + SDL_GetError());
    drawer_ = std::make_unique<DrawListRenderer>(renderer_.get(), pictures_);
    drawer_->draw_turned_onto(canvas_.get());
}

HeadlessBackend::~HeadlessBackend() {
    drawer_.reset();  // textures go before their renderer
    // canvas_ is released later, by its own destructor, so the renderer never outlives the surface
    // it draws into.
    renderer_.reset();
}

void HeadlessBackend::draw(const DrawList& list) {
    drawer_->draw(list, 1.0f);
    SDL_RenderFlush(renderer_.get());  // the surface must hold the frame when this returns
}

void HeadlessBackend::render(const DrawList& list) {
    if (offscreen_) draw(list);
}

bool HeadlessBackend::screenshot(const std::string& path, const DrawList& list) {
    draw(list);
    if (IMG_SavePNG(canvas_.get(), path.c_str()) != 0) {
        spdlog::error("screenshot {} failed: {}", path, IMG_GetError());
        return false;
    }
    return true;
}

void HeadlessBackend::measure_text(const std::string& text, float font_px, float box_w, float& out_w, float& out_h) {
    drawer_->text().measure(text, font_px, box_w, out_w, out_h);
}

}  // namespace sk
