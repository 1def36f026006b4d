#pragma once
// The coin pile a paying customer leaves on the counter at its place. Touching it sends its coins
// (and the stand's decoration bonus) to the day's earnings, flies it to the HUD's coin counter and
// frees the place. A thief may take it first.
#include <cstdint>
#include <string>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace sk {

class ParticleEmitter;
class WorldText;

class Coins final : public Component {
public:
    static inline Ref<Coins> _instance;  // the pile that started last
    std::int32_t positionTaken = -1;
    std::int32_t myAmount = 0;
    Ref<GameObject> perfectText;  // carries a PerfectText
    Ref<WorldText> addValue;      // "+N"
    bool tutorialOn = false;
    Ref<ParticleEmitter> coinCollected;
    Ref<ParticleEmitter> highlight;  // the day's last 15 seconds
    Ref<GameObject> uiCoins;         // the HUD's coin icon, where collected piles fly
    Ref<WorldText> Bonus_value;      // "Bonus +N"
    std::int32_t bonusVal = 0;
    Vec3 coinsToMoveInitialPosition;
    static inline std::int32_t visible = 0;  // piles currently shown
    // The pile's look: a small heap, or a large one from `largeFrom` coins on.
    std::string smallPicture, largePicture;
    std::int32_t largeFrom = 21;

    void awake() override;
    void on_enable() override;
    void on_disable() override;
    void on_touch_down() override;
    std::span<const InvokeBinding> invoke_table() const override;

    void CoinsStolen();
    void deactive();
    Task ScaleObject();
    Task MoveCoins();

    // Shown and not already on its way to the HUD.
    bool CanBeTaken() const;

    static void reset_shared() {
        _instance.reset();
        visible = 0;
    }

private:
    bool collected_ = false;
};

}  // namespace sk
