#pragma once
// A picture in the world.
#include <string>
#include <string_view>

#include "platform/graphic.h"

namespace sk {

class SpriteRenderer final : public Graphic {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string_view picture_name) : name_(picture_name) {}

    Rgba color;
    int order = 0;
    bool flip_x = false, flip_y = false;
    // Drawn size in world units; zero takes the picture's own size (100 picture units a world unit).
    Vec2 size;

    void set_picture(std::string_view name);
    const std::string& picture_name() const { return name_; }
    PictureId picture() const { return picture_; }
    Vec2 drawn_size() const;

    void attached() override;
    void draw(DrawEmitter& out, const Placement& world, float alpha) override;
    int sorting_order() const override { return order; }

private:
    void resolve();

    std::string name_;
    PictureId picture_ = -1;
    Vec2 natural_;
};

}  // namespace sk
