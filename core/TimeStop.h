#pragma once
// The one way a level stops its day. Everything that stops time while it is open (the pause
// panel, the in-level offers, the upgrades hub and its shops, the achievements panel) owns a
// TimeStop, holds it while open and lets go when it closes. Time runs again only when the last
// holder has let go, so a panel closing never restarts the day under another that is still open.
#include <cstdint>

namespace sk {

class Engine;

class TimeStop {
public:
    // Stops time; holding again while held counts once.
    void hold(Engine& e);
    // Lets go; time runs again when no other holder is left. Letting go of a stop that is not
    // held only restarts time when nobody holds it (a panel that never got to stop the day).
    void release(Engine& e);
    bool held() const { return held_; }

    static std::int32_t holders() { return holders_; }
    static void reset_shared() { holders_ = 0; }

private:
    bool held_ = false;
    static inline std::int32_t holders_ = 0;
};

}  // namespace sk
