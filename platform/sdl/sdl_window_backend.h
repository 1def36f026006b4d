#pragma once
// The desktop backend: a resizable SDL window showing the 1920 x 1080 design canvas
// letterboxed, an accelerated renderer (software when none is available) without vsync,
// since the engine paces its own frames, and F11 for desktop fullscreen.
#include <cstdint>
#include <vector>

#include "platform/gfx/backend.h"
#include "platform/gfx/draw_list_renderer.h"
#include "platform/gfx/picture_registry.h"
#include "platform/gfx/sdl_handles.h"
#include "platform/gfx/sdl_libraries.h"
#include "platform/sdl/sdl_event_mapper.h"

namespace sk {

class SdlWindowBackend final : public Backend {
public:
    // Throws std::runtime_error when no window can be opened (no display, no video driver).
    explicit SdlWindowBackend(const BackendOptions& options);
    ~SdlWindowBackend() override;

    bool headless() const override { return false; }
    void poll_events(std::vector<PlatformEvent>& out) override;
    PictureId picture(std::string_view name) override { return pictures_.id(name); }
    PictureInfo picture_info(PictureId id) const override { return pictures_.info(id); }
    void render(const DrawList& list) override;
    void set_offscreen(bool) override {}  // a window always draws
    bool screenshot(const std::string& path, const DrawList& list) override;
    void measure_text(const std::string& text, float font_px, float box_w, float& out_w, float& out_h) override;
    void set_fullscreen(bool on) override;
    bool fullscreen() const override { return fullscreen_; }
    std::optional<WindowPlace> window_place() const override;
    void hide_window() override;

private:
    // SDL's video subsystem, started first and stopped last.
    struct VideoSubsystem {
        VideoSubsystem();
        ~VideoSubsystem();
        VideoSubsystem(const VideoSubsystem&) = delete;
        VideoSubsystem& operator=(const VideoSubsystem&) = delete;
    };

    float pixel_scale() const;
    WindowPlace current_place() const;
    // The picture is fitted again to what the window now holds: a window manager without
    // fullscreen support may resize the window without telling the renderer.
    void fit_picture();
    // A window manager without fullscreen support leaves the window as it was: then the window
    // covers its screen itself, without borders.
    void check_fullscreen_took();
    bool covers_its_screen() const;

    VideoSubsystem video_;
    SdlLibraries libraries_;
    PictureRegistry pictures_;
    WindowPtr window_;
    RendererPtr renderer_;
    std::unique_ptr<DrawListRenderer> drawer_;
    SdlEventMapper events_;
    bool fullscreen_ = false;
    WindowPlace windowed_;  // where the window stood before it went fullscreen
    bool covering_ = false;  // fullscreen by covering the screen without borders
    std::uint64_t check_fullscreen_at_ = 0;  // SDL ticks when to see whether fullscreen took; 0 none
};

}  // namespace sk
