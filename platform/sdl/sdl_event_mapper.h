#pragma once
// Turns SDL events into the engine's PlatformEvents. Mouse coordinates arrive already in
// design pixels (the renderer's logical size maps them); finger coordinates arrive as
// fractions of the letterboxed canvas. One pointer only: the left mouse button or the
// first finger down, whichever comes first; mouse events that SDL makes up from touches
// are dropped so a tap counts once. Motion is reported only while the pointer is down.
#include <SDL.h>

#include <vector>

#include "platform/gfx/backend.h"

namespace sk {

// What the window itself must do about an event, beside the events it passes on.
enum class WindowAction { None, ToggleFullscreen, DropTextures, Resized };

class SdlEventMapper {
public:
    WindowAction map(const SDL_Event& event, std::vector<PlatformEvent>& out);

private:
    enum class Holder { None, Mouse, Finger };
    void pointer(PlatformEvent::Kind kind, float x, float y, std::vector<PlatformEvent>& out);
    WindowAction window_event(const SDL_WindowEvent& event, std::vector<PlatformEvent>& out);

    Holder holder_ = Holder::None;
    SDL_FingerID finger_ = 0;
    bool minimized_ = false;
};

}  // namespace sk
