#pragma once
// The menu character's blink (the closed-eye overlay shows 0.2 seconds in every 1.4) and the
// help panel's open and close buttons.
#include <cstdint>

#include "platform/component.h"
#include "platform/ref.h"

namespace sk {

class Eyes final : public Component {
public:
    std::int32_t play_screen = 0;  // the blink runs while this is 0
    float timeofmotion0 = 0;
    Ref<GameObject> play_eyes;  // the overlay over the character's eyes
    bool isEyeOpen = false;     // whether the overlay shows
    Ref<GameObject> tutorial_panel;

    static constexpr float kShownSeconds = 0.2f;
    static constexpr float kHiddenSeconds = 1.2f;

    void update() override;
    void Ontotorialpanel();
    void Closetutorialpanel();
};

}  // namespace sk
