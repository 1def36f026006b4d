/*
 * Spawns, moves and draws short-lived particles held in a fixed pool. Calling play fires the burst
 * and restarts the emission clock, animate then ages particles and emits at the set rate, and draw
 * shows the live ones. A dead entry is simply a free place for the next spawn.
 */
#include "platform/particles.h"

#include <cmath>

#include "platform/engine.h"

namespace sk {

void ParticleEmitter::set_picture(std::string_view name) {
    picture_name_ = name;
    // -1 means no picture, and draw then falls back to a plain rectangle.
    picture_ = name.empty() ? -1 : engine().backend().picture(name);
}

void ParticleEmitter::play() {
    emitting_ = rate > 0;
    emitted_for_ = 0;
    carry_ = 0;
    for (int i = 0; i < burst; ++i) spawn();
}

void ParticleEmitter::stop() { emitting_ = false; }

bool ParticleEmitter::is_playing() const { return emitting_ || live_count() > 0; }

int ParticleEmitter::live_count() const {
    int n = 0;
    for (const auto& p : pool_) n += p.live ? 1 : 0;
    return n;
}

// Takes the first free entry; when the pool is full the particle is silently dropped. The start
// position is copied, so particles do not follow a moving emitter.
void ParticleEmitter::spawn() {
    for (auto& p : pool_) {
        if (p.live) continue;
        Random& r = engine().random();
        const float a = (90 + r.range_float(-spread_degrees / 2, spread_degrees / 2)) * 3.14159265f / 180;
        const float v = speed * r.range_float(0.6f, 1.0f);
        p = {game_object().position(), {std::cos(a) * v, std::sin(a) * v, 0}, 0, lifetime * r.range_float(0.7f, 1.0f), true};
        return;
    }
}

void ParticleEmitter::animate(float dt, float) {
    for (auto& p : pool_) {
        if (!p.live) continue;
        p.age += dt;
        if (p.age >= p.life) {
            p.live = false;
            continue;
        }
        p.vel.y += gravity * dt;
        p.pos = p.pos + p.vel * dt;
    }
    if (!emitting_) return;
    emitted_for_ += dt;
    // The fraction carries over between frames: a rate of 30 with dt 0.05 gives 1.5, so one
    // particle spawns and 0.5 stays. New particles start ageing on the next call.
    carry_ += rate * dt;
    while (carry_ >= 1) {
        carry_ -= 1;
        spawn();
    }
    if (emitted_for_ >= duration) {
        if (loop)
            emitted_for_ = 0;
        else
            emitting_ = false;
    }
}

void ParticleEmitter::draw(DrawEmitter& out, const Placement& w, float alpha) {
    const float k = out.pixels_per_unit();
    for (const auto& p : pool_) {
        if (!p.live) continue;
        DrawCmd cmd;
        cmd.kind = picture_ >= 0 ? DrawCmd::Kind::Picture : DrawCmd::Kind::Rect;
        cmd.picture = picture_;
        const Vec2 s = out.to_screen(p.pos);
        cmd.cx = s.x;
        cmd.cy = s.y;
        const float fade = 1 - p.age / p.life;
        // Shrinks from full size at birth towards half size at death, while alpha falls towards
        // zero.
        cmd.w = cmd.h = size * k * (0.5f + 0.5f * fade);
        cmd.rotation = p.age * 200;
        cmd.color = color;
        cmd.color.a *= alpha * fade;
        out.emit(cmd, order, w.position.z);
    }
}

}  // namespace sk
