#pragma once
// Types its label's text letter by letter when it first becomes active.
#include <string>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/task.h"

namespace sk {

class Label;

class AutoTypeHeading final : public Component {
public:
    float letterPause = 0.03f;
    std::string message;
    Ref<Label> myText;

    void start() override;
    Task TypeText();
};

}  // namespace sk
