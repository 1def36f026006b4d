/*
 * Steps the engine frame by frame, choosing each step's length and, with a window, sleeping
 * between frames.
 */
#include "platform/main_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/engine.h"

namespace sk {

long run_frames(Engine& engine, const RunOptions& o) {
    using clock = std::chrono::steady_clock;
    const int fps = o.fps > 0 ? o.fps : 120;
    engine.set_target_fps(fps);
    const auto frame_length = std::chrono::duration<double>(1.0 / fps);
    double ran = 0;
    long frames = 0;
    auto last = clock::now();
    auto deadline = last;
    // A total within 1e-9 of the limit counts as reached, so tiny rounding buys no extra frame.
    while (!engine.quit_requested() && (o.seconds < 0 || ran < o.seconds - 1e-9)) {
        if (o.before_frame && !o.before_frame(engine)) break;
        float dt;
        if (o.headless) {
            dt = 1.0f / static_cast<float>(fps);
        } else {
            const auto now = clock::now();
            // After a 2 s stall the game advances only 0.1 s, and ran counts that capped step, not
            // the wall time.
            dt = std::clamp(std::chrono::duration<float>(now - last).count(), 0.0f, 0.1f);
            // Almost no time has passed since last was set, so the first frame takes the nominal
            // step.
            if (frames == 0) dt = 1.0f / static_cast<float>(fps);
            last = now;
        }
        engine.step(dt);
        ran += dt;
        ++frames;
        if (!o.headless) {
            deadline += std::chrono::duration_cast<clock::duration>(frame_length);
            const auto now = clock::now();
            if (deadline < now - std::chrono::milliseconds(50)) deadline = now;  // fell behind: do not race
            std::this_thread::sleep_until(deadline);
        }
    }
    return frames;
}

}  // namespace sk
