#pragma once
// Canvas elements: images, labels, buttons and sliders. Each sizes itself by the
// RectTransform on its object (reference pixels).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphic.h"
#include "platform/rect_transform.h"
#include "platform/shown_text.h"

namespace sk {

// Size of the element on its object, or 100 x 100 when it has no RectTransform.
Vec2 element_size(const GameObject& o);

class Image final : public Graphic {
public:
    Rgba color;
    FillMethod fill = FillMethod::None;
    float fill_amount = 1;

    void set_picture(std::string_view name);
    const std::string& picture_name() const { return name_; }
    PictureId picture() const { return picture_; }
    // No picture: a plain tinted rectangle.
    void draw(DrawEmitter& out, const Placement& world, float alpha) override;

private:
    std::string name_;
    PictureId picture_ = -1;
};

// Texts keep room for this many bytes from the start (a dozen Chinese characters and a number),
// so writing a new text in play, a count or a result line, does not allocate.
inline constexpr std::size_t kTextRoom = 64;

class Label final : public Graphic {
public:
    Label() { text_.reserve(kTextRoom); }
    Rgba color;
    float font_px = 40;
    TextAlign align = TextAlign::Center;

    // Rich text: <color=#RRGGBB> / <color=red> ... </color>, <b> ... </b>, line breaks.
    // Given in the game's own language; shown in the current one (see text_language.h).
    void set_text(std::string_view t) { text_.set(t); }
    // The text as shown, and as the game wrote it.
    const std::string& text() const { return text_.shown(); }
    const std::string& source_text() const { return text_.source(); }
    void draw(DrawEmitter& out, const Placement& world, float alpha) override;

private:
    ShownText text_;
};

// Text in the world (coin amounts over piles, board texts): height in world units.
class WorldText final : public Graphic {
public:
    WorldText() { text_.reserve(kTextRoom); }
    Rgba color;
    float height = 0.4f;     // font size in world units
    float box_width = 0;     // wrapping width in world units, 0 none
    int order = 0;
    TextAlign align = TextAlign::Center;

    void set_text(std::string_view t) { text_.set(t); }
    const std::string& text() const { return text_.shown(); }
    const std::string& source_text() const { return text_.source(); }
    void draw(DrawEmitter& out, const Placement& world, float alpha) override;
    int sorting_order() const override { return order; }

private:
    ShownText text_;
};

class Button final : public Component {
public:
    using Handler = std::function<void()>;
    bool interactable = true;
    float pressed_scale = 0.93f;  // feedback while held

    int add_click(Handler h);
    void remove_click(int id);
    void remove_all_clicks();
    std::size_t click_count() const { return handlers_.size(); }
    // Runs the handlers as a completed tap would (scripts, tests, the back key).
    void click();
    // Every click of every button passes here first (the game plays its click sound).
    static inline std::function<void(Button&)> on_any_click;

    void awake() override;
    void on_touch_down() override;
    void on_touch_up() override;
    void on_disable() override;

private:
    struct Entry {
        int id;
        std::shared_ptr<Handler> fn;  // shared, so a running handler survives its own removal
    };
    std::vector<Entry> handlers_;
    int next_id_ = 1;
    bool held_ = false;
    Vec3 rest_scale_{1, 1, 1};
};

class Slider final : public Graphic {
public:
    float min_value = 0, max_value = 1;
    float value = 0;
    Rgba background{0.2f, 0.15f, 0.1f, 0.8f};
    Rgba fill_color{0.95f, 0.75f, 0.2f, 1};
    float normalized() const;
    void draw(DrawEmitter& out, const Placement& world, float alpha) override;
};

}  // namespace sk
