/*
 * Plays procedural motions: a clip is a plain function from elapsed time to a pose, looked up by
 * name in one shared table. Starting from idle saves the object's placement, animate lays the pose
 * over that saved placement, and stop, which also runs on disable, puts it back.
 */
#include "platform/animator.h"

#include <cmath>
#include <spdlog/spdlog.h>
#include <unordered_map>

#include "platform/game_object.h"

namespace sk {

namespace {

constexpr float kTau = 6.2831853f;

ClipPose walk(float t) { return {{0, 0.06f * std::abs(std::sin(t * kTau * 1.6f)), 0}, 3 * std::sin(t * kTau * 1.6f), 1, 1}; }
ClipPose pulse(float t) { return {{}, 0, 1 + 0.08f * std::sin(t * kTau * 1.5f), 1}; }
ClipPose shake(float t) { return {{0.05f * std::sin(t * kTau * 9), 0, 0}, 6 * std::sin(t * kTau * 7), 1, 1}; }
ClipPose pointing(float t) { return {{0, -0.25f * std::abs(std::sin(t * kTau * 1.2f)), 0}, 0, 1, 1}; }
ClipPose shine(float t) { return {{}, 0, 1, 0.55f + 0.45f * std::sin(t * kTau * 0.8f)}; }
ClipPose spin(float t) { return {{}, -t * 120, 1, 1}; }

// Built on first use, so a clip registered from another file's static initialiser still finds the
// table ready.
std::unordered_map<std::string, ClipFn>& clips() {
    static std::unordered_map<std::string, ClipFn> table = {
        {"walk", walk}, {"pulse", pulse}, {"shake", shake}, {"pointing", pointing}, {"shine", shine}, {"spin", spin}};
    return table;
}

}  // namespace

// A name already in the table keeps its first function, and the call returns false.
bool register_animation_clip(std::string_view name, ClipFn fn) { return clips().emplace(std::string(name), fn).second; }

ClipFn find_animation_clip(std::string_view name) {
    const auto it = clips().find(std::string(name));
    return it == clips().end() ? nullptr : it->second;
}

void Animator::play(std::string_view clip) {
    if (clip_ && clip_name_ == clip) return;
    ClipFn fn = find_animation_clip(clip);
    if (!fn) {
        spdlog::error("no animation clip named '{}'", clip);
        return;
    }
    // The placement is saved only when nothing is playing. Switching from walk to pulse midway
    // would otherwise take a displaced position as the resting one.
    if (!clip_) {
        GameObject& o = game_object();
        rest_position_ = o.local_position();
        rest_rotation_ = o.local_rotation();
        rest_scale_ = o.local_scale();
        rest_alpha_ = o.group_alpha;
    }
    clip_name_ = clip;
    clip_ = fn;
    t_ = 0;
}

void Animator::stop() {
    if (!clip_) return;
    clip_ = nullptr;
    clip_name_.clear();
    GameObject& o = game_object();
    o.set_local_position(rest_position_);
    o.set_local_rotation(rest_rotation_);
    o.set_local_scale(rest_scale_);
    o.group_alpha = rest_alpha_;
}

bool Animator::is_playing(std::string_view clip) const { return clip_ && (clip.empty() || clip == clip_name_); }

void Animator::on_disable() { stop(); }

void Animator::animate(float scaled_delta, float unscaled_delta) {
    if (!clip_) return;
    t_ += (use_unscaled_time ? unscaled_delta : scaled_delta) * speed;
    const ClipPose p = clip_(t_);
    GameObject& o = game_object();
    // Poses go on top of the saved placement, not the current one, so offsets never pile up; a
    // move made elsewhere while a clip plays is overwritten here.
    o.set_local_position(rest_position_ + p.offset);
    o.set_local_rotation(rest_rotation_ + p.rotation);
    o.set_local_scale(rest_scale_ * p.scale);
    o.group_alpha = rest_alpha_ * p.alpha;
}

}  // namespace sk
