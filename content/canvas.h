#pragma once
// Small helpers the scene builders and templates share to lay out canvas elements.
#include <string_view>

#include "platform/engine.h"
#include "platform/ui.h"

namespace sk {

// A screen-space root (reference pixels, origin at the centre, y up).
GameObject& make_canvas(Engine& e, std::string_view name, int order);
// A canvas element of `size` at `pos` (reference pixels, relative to the parent).
GameObject& make_element(Engine& e, std::string_view name, GameObject& parent, Vec2 pos, Vec2 size);
Image& add_image(GameObject& o, std::string_view picture, Rgba color = {});
Label& add_label(GameObject& o, std::string_view text, float font_px, Rgba color = {1, 1, 1, 1});
// A picture button with a label on it.
Button& make_button(Engine& e, std::string_view name, GameObject& parent, Vec2 pos, Vec2 size,
                    std::string_view picture, std::string_view text, float font_px);

// Makes `panel` ignore touches for its first moment each time it is shown (FreshPanelGuard): a
// blank shield wider than any screen, on top of everything the panel holds.
void guard_fresh_panel(Engine& e, GameObject& panel);

constexpr Rgba rgb(unsigned hex, float a = 1) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, a};
}

}  // namespace sk
