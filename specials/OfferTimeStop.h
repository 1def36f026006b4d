#pragma once
// The in-level offers stop the day while they are open. Several can be open at once (an earn
// offer over the whistle offer), so time runs again only when the last offer holding it closes,
// and never while the pause panel holds it.
#include <cstdint>

namespace sk {

class Engine;

class OfferTimeStop {
public:
    OfferTimeStop() = delete;

    // An offer stops time (its 0.9 s delay has passed while it is still shown).
    static void hold(Engine& e);
    // An offer that held time closes; time runs again when no other offer holds it.
    static void release(Engine& e);
    // An offer that never held time closes: time runs again when no offer holds it.
    static void closed_without_hold(Engine& e);

    static std::int32_t holders() { return holders_; }
    static void reset_shared() { holders_ = 0; }

private:
    static void resume_if_free(Engine& e);
    static inline std::int32_t holders_ = 0;
};

}  // namespace sk
