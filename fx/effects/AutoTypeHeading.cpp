#include "fx/effects/AutoTypeHeading.h"

#include "platform/ui.h"

namespace sk {

namespace {

// Bytes of the UTF-8 character that starts with `lead` (a stray byte counts as one).
std::size_t char_length(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

void AutoTypeHeading::start() {
    if (!myText) return;
    message = myText->text();
    myText->set_text("");
    start_task("TypeText", TypeText());
}

Task AutoTypeHeading::TypeText() {
    std::string shown;
    for (std::size_t i = 0; i < message.size();) {
        const std::size_t n = std::min(char_length(static_cast<unsigned char>(message[i])), message.size() - i);
        shown.append(message, i, n);
        i += n;
        if (myText) myText->set_text(shown);
        co_await next_frame();
        co_await wait_seconds(letterPause);
    }
}

}  // namespace sk
