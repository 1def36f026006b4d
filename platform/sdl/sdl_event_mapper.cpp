/*
 * Translates one SDL event at a time into engine events appended to the caller's list, and returns
 * what the window has to do itself. A press claims the pointer for the mouse or for one finger,
 * and moves and releases count only from that holder. Window events take a path of their own,
 * which remembers whether the window is minimised so that a return is reported only after a
 * minimise.
 */
#include "platform/sdl/sdl_event_mapper.h"

namespace sk {

namespace {

bool from_touch(Uint32 mouse_id) { return mouse_id == SDL_TOUCH_MOUSEID; }

}  // namespace

void SdlEventMapper::pointer(PlatformEvent::Kind kind, float x, float y, std::vector<PlatformEvent>& out) {
    out.push_back(PlatformEvent{kind, x, y});
}

WindowAction SdlEventMapper::map(const SDL_Event& event, std::vector<PlatformEvent>& out) {
    using Kind = PlatformEvent::Kind;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // A press while a finger holds the pointer is dropped, and so is its release, because
            // the holder never became the mouse.
            if (event.button.button == SDL_BUTTON_LEFT && !from_touch(event.button.which) && holder_ == Holder::None) {
                holder_ = Holder::Mouse;
                pointer(Kind::PointerDown, static_cast<float>(event.button.x), static_cast<float>(event.button.y), out);
            }
            break;
        case SDL_MOUSEMOTION:
            if (holder_ == Holder::Mouse && !from_touch(event.motion.which)) {
                pointer(Kind::PointerMove, static_cast<float>(event.motion.x), static_cast<float>(event.motion.y), out);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && holder_ == Holder::Mouse && !from_touch(event.button.which)) {
                holder_ = Holder::None;
                pointer(Kind::PointerUp, static_cast<float>(event.button.x), static_cast<float>(event.button.y), out);
            }
            break;
        case SDL_FINGERDOWN:
            if (holder_ == Holder::None) {
                holder_ = Holder::Finger;
                // The id tells this finger from later ones, whose moves and lifts must neither
                // drag nor end the press.
                finger_ = event.tfinger.fingerId;
                // Fractions become design pixels: on a canvas 1920 wide, x = 0.25 gives 480.
                pointer(Kind::PointerDown, event.tfinger.x * kDesignWidth, event.tfinger.y * kDesignHeight, out);
            }
            break;
        case SDL_FINGERMOTION:
            if (holder_ == Holder::Finger && event.tfinger.fingerId == finger_) {
                pointer(Kind::PointerMove, event.tfinger.x * kDesignWidth, event.tfinger.y * kDesignHeight, out);
            }
            break;
        case SDL_FINGERUP:
            if (holder_ == Holder::Finger && event.tfinger.fingerId == finger_) {
                // Another finger still down does not take over: its moves stay ignored until it is
                // lifted and pressed again.
                holder_ = Holder::None;
                pointer(Kind::PointerUp, event.tfinger.x * kDesignWidth, event.tfinger.y * kDesignHeight, out);
            }
            break;
        case SDL_KEYDOWN:
            // A held key keeps sending key-downs; without this, holding F11 would flip fullscreen
            // back and forth.
            if (event.key.repeat != 0) break;
            // Android's back button arrives as SDLK_AC_BACK, so it acts like Escape.
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
                out.push_back(PlatformEvent{Kind::Back});
            } else if (event.key.keysym.sym == SDLK_F11) {
                return WindowAction::ToggleFullscreen;
            }
            break;
        case SDL_QUIT:
        case SDL_APP_TERMINATING: out.push_back(PlatformEvent{Kind::Quit}); break;
        case SDL_APP_WILLENTERBACKGROUND: out.push_back(PlatformEvent{Kind::Background}); break;
        case SDL_APP_LOWMEMORY:
        // After a device reset the old textures can no longer be used; on low memory, dropping
        // them gives memory back.
        case SDL_RENDER_DEVICE_RESET: return WindowAction::DropTextures;
        case SDL_WINDOWEVENT: return window_event(event.window, out);
        default: break;
    }
    return WindowAction::None;
}

WindowAction SdlEventMapper::window_event(const SDL_WindowEvent& event, std::vector<PlatformEvent>& out) {
    using Kind = PlatformEvent::Kind;
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: out.push_back(PlatformEvent{Kind::FocusLost}); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: out.push_back(PlatformEvent{Kind::FocusGained}); break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // Repeated minimise events are passed on once.
            if (!minimized_) out.push_back(PlatformEvent{Kind::Minimized});
            minimized_ = true;
            break;
        // Coming back from the task bar may arrive as any of these; un-maximising also sends
        // RESTORED, which is no return from minimised and is not passed on.
        case SDL_WINDOWEVENT_SIZE_CHANGED: return WindowAction::Resized;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            // The first of these events after a minimise reports the return and clears the flag,
            // so the others that follow add nothing. The SHOWN of a newly opened window passes
            // nothing on either.
            if (minimized_) out.push_back(PlatformEvent{Kind::Restored});
            minimized_ = false;
            break;
        default: break;
    }
    return WindowAction::None;
}

}  // namespace sk
