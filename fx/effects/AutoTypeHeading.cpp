/*
 * Takes the label's text away at start and puts it back as a growing prefix, one step per pause.
 */
#include "fx/effects/AutoTypeHeading.h"

#include "platform/ui.h"
#include "platform/utf8.h"

namespace sk {

void AutoTypeHeading::start() {
    if (!myText) return;
    message = myText->text();
    myText->set_text("");
    start_task("TypeText", TypeText());
}

Task AutoTypeHeading::TypeText() {
    for (std::size_t i = 0; i < message.size();) {
        // Moves past a whole UTF-8 character, so the prefix does not end inside a multi-byte one.
        i = utf8_next(message, i);
        if (myText) myText->set_text(std::string_view(message).substr(0, i));
        co_await next_frame();
        co_await wait_seconds(letterPause);
    }
}

}  // namespace sk
