#pragma once
// The short loading bar before the achievements panel: it fills faster than the level loader
// and then opens the panel (the menu's Achievments(), or `onFilled` where a level sets one).
#include <cstdint>
#include <functional>

#include "platform/component.h"
#include "platform/ref.h"

namespace sk {

class Image;
class Label;

class Loader2 final : public Component {
public:
    std::int32_t rand = 0;
    Ref<Label> loader_text;
    Ref<Image> loader;
    std::function<void()> onFilled;  // replaces the menu's Achievments() when set

    static constexpr float kStartFill = 0.01f;
    static constexpr float kFillPerFrame = 0.015f;
    static constexpr float kDoneAt = 0.9f;

    void on_enable() override;
    void update() override;

private:
    bool done_ = false;
};

}  // namespace sk
