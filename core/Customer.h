#pragma once
// One person of the day's pool: walks to a place at the counter, orders by country and level,
// shows the order on a board, waits while a patience bar runs down, is served, and walks off
// paying with a coin pile (or, on later levels, trying not to pay).
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/LevelManager.h"
#include "core/Serving.h"
#include "platform/component.h"
#include "platform/gfx/draw_list.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace sk {

class Animator;
class AudioSource;
class BoxCollider;
class Burger;
class ParticleEmitter;
class SpriteRenderer;
class Tween;

class Customer final : public Component {
public:
    using Orders = LevelManager::Orders;

    // A board has three places (food, drink, fries); room for them up front keeps ordering free
    // of allocation.
    Customer() { myOrder.reserve(3); }

    float eyesTimer = 0;
    bool eyesFull = false;
    // The radio plays: patience runs at half speed.
    static inline bool radioPurchased = false;
    Orders iHaveAMultipleTypeOrder = Orders::NONE;
    std::vector<Orders> myOrder;
    float customerWaitingTime = 60;  // full patience, seconds (from the scene)
    float myWaitingTime = 0;         // patience used so far
    std::int32_t positionTaken = -1;
    bool orderPlaced = false;
    Ref<GameObject> orderPanel;
    Ref<Tween> orderPanelTween;
    Ref<Tween> drinkableOrderTween;
    Ref<Tween> eatableOrderTween;
    Ref<Tween> friesTween;
    Ref<SpriteRenderer> waitingSlider;
    Ref<Animator> myAnimation;
    Ref<SpriteRenderer> eatableOrder;
    Ref<SpriteRenderer> pizzadot;
    Ref<GameObject> plateOfEatableOrder;
    Ref<GameObject> fries;
    Ref<GameObject> drinkingOrder;
    Ref<Burger> myBurger;
    std::int32_t coinsSpent = 0;
    Ref<BoxCollider> myCollider;
    Ref<SpriteRenderer> myFacialExpression;
    std::array<std::string, 2> expressions;  // 0 content, 1 angry
    Ref<SpriteRenderer> myEyes;
    std::array<std::string, 2> myEyesExpressions;  // 0 calm, 1 impatient
    std::int32_t noOfOrders = 0;
    bool perfect = false;
    bool shouldBePerfectIfServed = false;
    bool tutorialOn = false;
    Ref<ParticleEmitter> angryEffect;
    Vec3 scaleOfEatableOrder;
    Vec3 scaleOfDrinkableOrder;
    Vec3 scaleOfFries;
    float i = 0;
    bool hasWhistle = false;
    bool hasbell = false;
    bool hascupcake = false;
    bool leavingWithoutPaying = false;
    std::int32_t coinsWithoutPaying = 0;
    std::vector<std::int32_t> randomListToDecideNoPay{0, 1, 2};
    bool allowClick = false;
    // The customer's own voice, heard when patience runs below half (from the scene).
    Ref<AudioSource> mySound;
    // A small "meh" over the head when an item of another variant is served (it pays half), so the
    // player learns what the half price was for (from the scene).
    Ref<GameObject> disappointment;
    static constexpr double kDisappointedSeconds = 1.6;

    // Bar colours by patience left: calm, then wary from three quarters, angry below half (from the
    // scene). The bar's length tells the patience; the colours only back it up.
    Rgba barCalm{0, 1, 0, 1};
    Rgba barWary{1, 1, 0, 1};
    Rgba barAngry{1, 0, 0, 1};
    static constexpr float kWaryFrom = 0.75f;

    void start() override;
    void update() override;
    void on_touch_down() override;
    std::span<const InvokeBinding> invoke_table() const override;

    // The walk: to a place (`toOrder`) or off the counter. The handler runs the arrival on its own
    // task list; the customer runs its departure itself.
    Task MoveToPosition(Vec3 finalPos, bool toOrder);
    void MoveToEndPosition();

    // The arriving customer asks for what the stand of the level sells (its entry's orders).
    void GetOrder();
    // Adds one item to the order and shows it on the board (the stands' order rules call it).
    void AddOrder(Orders o);
    void CheckForOrder(Orders orderNo);
    void SetEatableSprite(Orders orderNo);
    void RemoveOrderFromBoard(Orders orderNo);
    void Expressions();
    Task Angry_effect();
    void GoldAdd();
    void Gold_Deactive();
    void Disappointment_Off();

    // The delivery of one served item (see Serving.h). Returns what happened.
    ServingResult Serve(const Serving& item);
    // A cupcake: patience full again, content face, green bar; the order is left alone.
    void RestorePatience();

    // The fraction of patience left, 0 to 1.
    float patience_left() const;

    static void reset_shared() { radioPurchased = false; }
    bool holds(Orders kind) const;

private:
    void Departure();
    void PayOrWalkOff();
    void ServeByTap();
    void SetWalkOrders(bool walking);
    bool currentStandTutorialEnd() const;
    void ColorBar(float left);
    void ReachMilestones(std::int32_t count, const std::array<std::string_view, 3>& keys, const std::array<int, 3>& at);

    bool angry_ = false;  // patience below half: angry face, shaking, puffs
};

}  // namespace sk
