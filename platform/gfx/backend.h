#pragma once
// The edge between the engine and the machine: events in, pixels out. The SDL window and
// the headless backend both implement it; nothing above this header sees SDL.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/draw_list.h"

namespace sk {

inline constexpr float kDesignWidth = 1920.0f;
inline constexpr float kDesignHeight = 1080.0f;

struct PlatformEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        Back,  // Escape / the device back key
        Quit,  // window closed
        FocusLost,
        FocusGained,
        Minimized,
        Restored,
        Background,  // the app goes to the background (mobile) - checkpoint the store
    };
    Kind kind = Kind::PointerMove;
    float x = 0, y = 0;  // design pixels, for pointer events
};

// A window's place on the desktop when it is not fullscreen, in screen pixels.
struct WindowPlace {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const WindowPlace&) const = default;
};

struct PictureInfo {
    float width = 0, height = 0;  // natural size in SVG user units
    bool found = false;
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual bool headless() const = 0;
    // Appends this frame's events, already mapped to design pixels (letterbox removed).
    virtual void poll_events(std::vector<PlatformEvent>& out) = 0;
    // Pictures by resource name ("US/base-flat-1" -> <assets>/pictures/US/base-flat-1.svg).
    // Ids stay valid for the run; a missing picture logs an error once and gets found=false.
    virtual PictureId picture(std::string_view name) = 0;
    virtual PictureInfo picture_info(PictureId id) const = 0;
    // Draws the list. The window backend presents it; the headless backend rasterises only
    // when `set_offscreen(true)` was asked for (screenshots, render benchmarks).
    virtual void render(const DrawList& list) = 0;
    virtual void set_offscreen(bool on) = 0;
    // Writes the last rendered frame as PNG (headless renders one on demand). False on failure.
    virtual bool screenshot(const std::string& path, const DrawList& list) = 0;
    // Measures rich text laid out in a box width (0: no wrapping): used by labels that fit text.
    virtual void measure_text(const std::string& text, float font_px, float box_w, float& out_w, float& out_h) = 0;
    // Fullscreen on the desktop's own mode; leaving it gives the window back its place.
    virtual void set_fullscreen(bool on) = 0;
    virtual bool fullscreen() const = 0;
    // Where the window stands when not fullscreen (the place it goes back to while it is);
    // nothing when there is no window.
    virtual std::optional<WindowPlace> window_place() const { return std::nullopt; }
    // The run is over: the window goes from the screen at once, before the progress is saved and
    // the rest is taken down (a backend without a window has nothing to hide).
    virtual void hide_window() {}
};

struct BackendOptions {
    bool headless = false;
    int window_width = 1280, window_height = 720;
    // Where the window was last; it opens centred when there is none or it is off every screen.
    std::optional<WindowPlace> window_place;
    bool fullscreen = false;
    std::string title = "Stallkeeper";
    std::string asset_dir;  // folder holding pictures/ and sounds/
};

std::unique_ptr<Backend> make_backend(const BackendOptions& options);

// The assets folder: $STALLKEEPER_ASSETS, else <exe>/../share/stallkeeper/assets, else the source tree's.
std::string default_asset_dir();
// The choice behind it. `program_dir` is the folder of the running program (empty when unknown).
// Only a program inside `source_dir` or inside `build_dir`, the tree it was built in (wherever
// that lies), falls back to the source tree's assets: an installed game reads its own share
// folder, never a developer's checkout, and names that folder when it is missing.
std::string choose_asset_dir(const char* env, const std::string& program_dir, const std::string& source_dir,
                             const std::string& build_dir = {});
// Why `asset_dir` cannot give the game its pictures (naming STALLKEEPER_ASSETS, which chooses
// another folder), or "" when it holds a pictures folder.
std::string asset_dir_problem(const std::string& asset_dir);

}  // namespace sk
