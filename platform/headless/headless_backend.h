#pragma once
// The backend with no window and no video device: events come only from whoever drives
// the engine, and frames are drawn into a 1920 x 1080 software surface only when asked
// for (screenshots, offscreen rendering for benchmarks). Picture names and text sizes
// behave exactly as in the window.
#include <vector>

#include "platform/gfx/backend.h"
#include "platform/gfx/draw_list_renderer.h"
#include "platform/gfx/picture_registry.h"
#include "platform/gfx/sdl_handles.h"
#include "platform/gfx/sdl_libraries.h"

namespace sk {

class HeadlessBackend final : public Backend {
public:
    // Throws std::runtime_error when the offscreen surface cannot be made (out of memory).
    explicit HeadlessBackend(const BackendOptions& options);
    ~HeadlessBackend() override;

    bool headless() const override { return true; }
    void poll_events(std::vector<PlatformEvent>&) override {}
    PictureId picture(std::string_view name) override { return pictures_.id(name); }
    PictureInfo picture_info(PictureId id) const override { return pictures_.info(id); }
    void render(const DrawList& list) override;
    void set_offscreen(bool on) override { offscreen_ = on; }
    bool screenshot(const std::string& path, const DrawList& list) override;
    void measure_text(const std::string& text, float font_px, float box_w, float& out_w, float& out_h) override;
    // There is no window; the setting is only remembered.
    void set_fullscreen(bool on) override { fullscreen_ = on; }
    bool fullscreen() const override { return fullscreen_; }

private:
    void draw(const DrawList& list);

    SdlLibraries libraries_;
    PictureRegistry pictures_;
    SurfacePtr canvas_;
    RendererPtr renderer_;
    std::unique_ptr<DrawListRenderer> drawer_;
    bool offscreen_ = false;
    bool fullscreen_ = false;
};

}  // namespace sk
