#pragma once
// On the later levels of each country a thief crosses the counter when many coin piles lie
// uncollected and takes every pile it passes, from place 4 down to place 0. With handcuffs the
// player catches it and gets back every stolen coin.
#include <array>
#include <cstdint>
#include <span>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace sk {

class BoxCollider;

class Thief final : public Component {
public:
    static inline Ref<Thief> _instance;
    std::array<Vec3, 5> coinsPos;  // counter positions of places 0 to 4
    std::int32_t reachedPos = 4;   // the next place passed, counting down
    std::int32_t coinsStolen = 0;  // in this scene so far; never reduced
    bool isCaught = false;
    bool bringThief = false;
    float speed = 1.5f;

    void awake() override;
    void start() override;
    void update() override;
    void on_touch_down() override;
    std::span<const InvokeBinding> invoke_table() const override;

    void Condition();
    void bringThiefIn();
    void bringThiefAgain();
    Task MoveToPosition(Vec3 finalPos);

    static void reset_shared() { _instance.reset(); }

private:
    // The box reaches into the street the player sees.
    bool in_view(const Rect& box) const;
    Ref<BoxCollider> touch_;
};

}  // namespace sk
