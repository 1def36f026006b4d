#pragma once
// A loading bar shown over a level: fills a fixed step each frame with a random hint beside it
// and acts once when it is nearly full (loads a scene, or opens the achievements panel).
#include <functional>
#include <string>

#include "platform/component.h"
#include "platform/ref.h"

namespace sk {

class Image;
class Label;

class LoadingBar final : public Component {
public:
    Ref<Image> bar;   // fill amount 0 to 1
    Ref<Label> hint;  // one of the loading hints, drawn each time the bar shows
    float fillPerFrame = 0.009f;
    std::string sceneToLoad;         // loaded when full, if set
    std::function<void()> onFilled;  // otherwise called when full

    void on_enable() override;
    void update() override;

private:
    bool done_ = false;
};

}  // namespace sk
