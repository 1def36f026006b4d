#include "fx/effects/ResolutionFixer.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "platform/engine.h"

namespace sk {

void ResolutionFixer::awake() {
    if (!left || !right || !up || !down) {
        spdlog::warn("resolution fit of '{}' needs its four markers", game_object().name);
        return;
    }
    const Camera& cam = engine().camera();
    const float xl = cam.world_to_viewport(left->position()).x;
    const float xr = cam.world_to_viewport(right->position()).x;
    const float yu = cam.world_to_viewport(up->position()).y;
    const float yd = cam.world_to_viewport(down->position()).y;
    // Markers on one line would give an endless scale: the object keeps the one it has.
    if (std::abs(xl - xr) < 1e-6f || std::abs(yu - yd) < 1e-6f) {
        spdlog::warn("resolution fit of '{}': its markers span no width or height", game_object().name);
        return;
    }
    game_object().set_local_scale({myScaleX / (xl - xr), myScaleY / (yu - yd), 1});
}

}  // namespace sk
