/*
 * Opens SDL's blocking warning box without a parent window and reports whether it could.
 */
#include "platform/message_window.h"

#include <SDL.h>

namespace sk {

bool show_message_window(const std::string& title, const std::string& message) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), message.c_str(), nullptr) == 0;
}

}  // namespace sk
