#pragma once
// The size the window really has on an X11 screen, which SDL does not always know: SDL counts
// a fullscreen window as the screen's size even when no window manager made it so.
#include <SDL.h>

namespace sk {

// False when the window is not on X11 (or the build has no X11).
bool x11_window_size(SDL_Window* window, int& width, int& height);

}  // namespace sk
