#pragma once
// The words over the dustbin: while an item is held over the bin they say what throwing it away
// would cost now ("-10", or "-0" when the day has no coins left to lose), and after a throw they
// say what it took, rising for a second. Binning never wipes coins without a word.
#include <cstdint>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace sk {

class WorldText;

class DustbinCharge final : public Component {
public:
    Ref<WorldText> label;
    float riseSpeed = 0.35f;    // world units a second, while a taken amount shows
    float takenSeconds = 1.0f;  // how long a taken amount shows
    Vec3 home;                  // where the words rest (set by the scene)

    // An item with this price is held over the bin.
    void Preview(std::int32_t price, std::int32_t dayCoins);
    // It left the bin again (or went in).
    void EndPreview();
    // A throw took `taken` coins.
    void ShowTaken(std::int32_t taken);
    bool previewing() const { return previewing_; }

    void update() override;

private:
    void Say(std::int32_t amount);
    void Hide();

    bool previewing_ = false;
    float takenLeft_ = 0;     // seconds the taken amount still shows
    std::int32_t said_ = -1;  // the amount the label says
};

}  // namespace sk
