#pragma once
// Small particle emitters (coin sparkles, steam, confetti): a fixed pool, no allocation
// while playing.
#include <array>
#include <string>
#include <string_view>

#include "platform/graphic.h"

namespace sk {

class ParticleEmitter final : public Graphic {
public:
    int burst = 12;              // particles at play()
    float rate = 0;              // particles a second while playing (0: burst only)
    float duration = 1;          // seconds of emission for rate > 0; loops if `loop`
    bool loop = false;
    float lifetime = 0.8f;
    float speed = 2.5f;          // world units a second
    float spread_degrees = 360;  // around straight up
    float gravity = -4;
    float size = 0.18f;
    Rgba color{1, 0.85f, 0.2f, 1};
    int order = 50;

    ParticleEmitter() { request_animate(); }
    void set_picture(std::string_view name);
    void play();
    void stop();  // stops emitting; live particles fade out
    bool is_playing() const;
    int live_count() const;

    void animate(float scaled_delta, float unscaled_delta) override;
    void draw(DrawEmitter& out, const Placement& world, float alpha) override;
    int sorting_order() const override { return order; }

private:
    struct Particle {
        Vec3 pos, vel;
        float age = 0, life = 0;
        bool live = false;
    };
    void spawn();
    static constexpr int kCapacity = 96;
    std::array<Particle, kCapacity> pool_{};
    std::string picture_name_;
    PictureId picture_ = -1;
    bool emitting_ = false;
    float emitted_for_ = 0, carry_ = 0;
};

}  // namespace sk
