#pragma once
// The one order of a frame. Every frame runs these phases, in this order, and nothing else
// touches the object tree between them:
//
//   Input       platform events are queued at the edge (SDL never reaches the game), then the
//               pointer is dispatched: touch down / drag / up to the captured object, button clicks.
//   Host        callbacks from the host application, queued since the last frame.
//   Invokes     calls scheduled by name whose time has come (scaled time).
//   Tasks       frame tasks whose wait is over (next frame; scaled or real seconds).
//   Start       `start()` of components that became active before this frame.
//   Update      `update()` of every active component, also at time scale 0.
//   Physics     fixed 0.02 s steps of scaled time: overlap and overlap-end callbacks.
//   Animate     tweens, animation clips and particles consume this frame's time.
//   Structural  deferred destroys (immediate and timed), then at most one scene switch.
//   Draw        the draw list is built and handed to the backend.
//
// Objects created during a frame get `awake`/`on_enable` at once and their `start` and first
// `update` in the next frame.
#include <cstdint>

namespace sk {

enum class FramePhase : std::uint8_t { Input, Host, Invokes, Tasks, Start, Update, Physics, Animate, Structural, Draw };

}  // namespace sk
