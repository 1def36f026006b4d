#include "content/stand/customers.h"

#include <algorithm>
#include <array>
#include <string>

#include "content/canvas.h"
#include "content/us/layout.h"
#include "core/Coins.h"
#include "core/Customer.h"
#include "core/CustomerHandler.h"
#include "core/DayPace.h"
#include "core/PerfectText.h"
#include "core/Thief.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/sprite_renderer.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace sk {

namespace L = stand_layout;
namespace O = stand_layout::order;
namespace P = stand_layout::pic;

namespace {

constexpr int kPoolSize = 8;  // five seated and three walking off, so a free place always finds someone
// Coin piles grow from scale 1 to 3 when they appear; their parts are drawn a third of their size
// (their particles excepted: those are drawn in world units).
constexpr float kPileGrowth = 3;

SpriteRenderer& picture(GameObject& o, std::string_view name, Vec2 size, int order) {
    SpriteRenderer& s = o.add<SpriteRenderer>(name);
    s.size = size;
    s.order = order;
    return s;
}

GameObject& child(Engine& e, std::string name, GameObject& parent, Vec3 local) {
    GameObject& o = e.create(std::move(name), &parent);
    o.set_local_position(local);
    return o;
}

// A board place that shrinks away when its item is served; its tween waits switched off.
Tween& shrink_tween(GameObject& o) {
    Tween& t = o.add<Tween>();
    t.kind = Tween::Kind::Scale;
    t.from = {1, 1, 1};
    t.to = {0, 0, 1};
    t.duration = 0.25f;
    t.ease = Tween::Ease::EaseInOut;
    t.ignore_time_scale = false;
    t.set_enabled(false);
    return t;
}

// The order board takes the size of what it shows: its places close up in the middle and the
// board (with its patience bar) narrows around them, so a lone coke is not left at one end of an
// empty board. Laid out again only when the set of shown places changes.
class BoardFit final : public Component {
public:
    struct Place {
        Ref<GameObject> object;
        Vec3 home;
        float halfWidth = 0;
    };
    std::array<Place, 3> places{};
    Ref<SpriteRenderer> board, barBack, barFill;
    float fullWidth = 2, fullBar = 1.6f;
    float margin = 0.35f;   // board edge to the outermost place
    float barInset = 0.2f;  // board edge to the patience bar

    void update() override {
        unsigned mask = 0;
        for (std::size_t i = 0; i < places.size(); ++i)
            if (places[i].object && places[i].object->active_self()) mask |= 1u << i;
        if (mask == shown_) return;
        shown_ = mask;
        if (mask == 0) return;
        float left = 1e9f, right = -1e9f;
        for (std::size_t i = 0; i < places.size(); ++i) {
            if (!(mask & (1u << i))) continue;
            left = std::min(left, places[i].home.x - places[i].halfWidth);
            right = std::max(right, places[i].home.x + places[i].halfWidth);
        }
        const float shift = -(left + right) / 2;
        for (std::size_t i = 0; i < places.size(); ++i) {
            if (!(mask & (1u << i))) continue;
            const Vec3 h = places[i].home;
            places[i].object->set_local_position({h.x + shift, h.y, h.z});
        }
        const float width = std::clamp(right - left + 2 * margin, fullBar / 2 + 2 * barInset, fullWidth);
        const float bar = std::min(fullBar, width - 2 * barInset);
        if (board) board->size.x = width;
        if (barBack) barBack->size.x = bar;
        if (barFill) barFill->size.y = bar * 0.96f;
    }

private:
    unsigned shown_ = ~0u;
};

// Bright words on the dark plates over the piles.
constexpr Rgba kCoinGold{1, 0.83f, 0.3f, 1};
constexpr Rgba kBonusOrange{1, 0.62f, 0.25f, 1};
constexpr Rgba kPerfectGreen{0.55f, 0.95f, 0.35f, 1};

// A dark plate drawn just under the words of `o`.
void plate_behind(Engine& e, GameObject& o, Vec2 size) {
    GameObject& plate = e.create("Plate", &o);
    SpriteRenderer& s = plate.add<SpriteRenderer>(P::kAmountPlate);
    s.size = size;
    s.order = O::kEffect;
}

WorldText& world_text(GameObject& o, float height, Rgba color, int order) {
    WorldText& t = o.add<WorldText>();
    t.height = height;
    t.color = color;
    t.order = order;
    return t;
}

// Customers come in on the side of place 4 and leave past place 0, the way the thief walks, so
// that the thief meets the piles from place 4 down.
bool place4_on_right() { return L::kCustomerPlaces[4].x > L::kCustomerPlaces[0].x; }

Vec3 on_side(bool right, Vec3 a, Vec3 b) { return (a.x > b.x) == right ? a : b; }

Customer& build_customer(Engine& e, GameObject& parent, int number, int look, float patience, Vec3 start,
                         const StandCustomerLinks& links) {
    GameObject& root = child(e, "customer_" + std::to_string(number), parent, {});
    root.set_position(start);
    Customer& c = root.add<Customer>();
    c.customerWaitingTime = patience;
    c.expressions = {std::string(P::kCustomerContent[look]), std::string(P::kCustomerAngry[look])};
    c.myEyesExpressions = {std::string(P::kCustomerEyesCalm[look]), std::string(P::kCustomerEyesImpatient[look])};
    // The faces a customer changes to are looked up now, so a change of face mid-day costs nothing.
    for (const std::string& face : c.expressions) e.backend().picture(face);
    for (const std::string& eyes : c.myEyesExpressions) e.backend().picture(eyes);
    BoxCollider& box = root.add<BoxCollider>();
    box.size = L::kCustomerTouchSize;
    box.set_enabled(false);
    c.myCollider = &box;
    c.mySound = &root.add<AudioSource>("grunt");

    GameObject& body = child(e, "body", root, {});
    picture(body, P::kCustomerBodies[look], L::kCustomerSize, O::kCustomer);
    c.myAnimation = &body.add<Animator>();
    GameObject& face = child(e, "face", body, L::kCustomerFaceOffset);
    c.myFacialExpression = &picture(face, P::kCustomerContent[look], L::kCustomerFaceSize, O::kCustomerFace);
    GameObject& eyes = child(e, "eyes", body, L::kCustomerFaceOffset);
    c.myEyes = &picture(eyes, P::kCustomerEyesCalm[look], L::kCustomerFaceSize, O::kCustomerFace);
    eyes.set_active(false);
    GameObject& puffs = child(e, "angry", root, {0, 1.2f, 0});
    ParticleEmitter& angry = puffs.add<ParticleEmitter>();
    angry.set_picture(P::kAngryPuff);
    angry.burst = 6;
    angry.rate = 4;
    angry.loop = true;
    angry.speed = 1.2f;
    angry.gravity = 0.5f;
    angry.spread_degrees = 70;
    angry.size = 0.3f;
    angry.color = {1, 1, 1, 0.9f};
    angry.order = O::kBoard;
    c.angryEffect = &angry;

    GameObject& meh = child(e, "disappointed", root, L::kDisappointedOffset);
    picture(meh, P::kDisappointed, L::kDisappointedSize, O::kBoardIcon + 1);
    meh.set_active(false);
    c.disappointment = &meh;

    // The order board over the head: plate place, drink place, fries place and the patience bar.
    GameObject& board = child(e, "board", root, L::kBoardOffset);
    picture(board, P::kBoard, L::kBoardSize, O::kBoard);
    board.set_local_scale({0, 0, 1});
    Tween& grow = board.add<Tween>();
    grow.kind = Tween::Kind::Scale;
    grow.from = {0, 0, 1};
    grow.to = {1, 1, 1};
    grow.ease = Tween::Ease::Back;
    grow.ignore_time_scale = false;
    c.orderPanel = &board;
    c.orderPanelTween = &grow;
    board.set_active(false);

    const bool threePlaces = !links.friesPicture.empty();
    GameObject& plate = child(e, "plate", board, threePlaces ? L::kBoardEatableOffset3 : L::kBoardEatableOffset);
    picture(plate, P::kBoardPlate, threePlaces ? L::kBoardEatableSize3 : L::kBoardEatableSize, O::kBoardIcon);
    c.eatableOrderTween = &shrink_tween(plate);
    c.plateOfEatableOrder = &plate;
    GameObject& food = child(e, "food", plate, {0, 0.04f, 0});
    c.eatableOrder = &picture(food, P::kBoardHotDogs[0], threePlaces ? L::kBoardFoodSize3 : L::kBoardEatableSize * 0.9f,
                              O::kBoardIcon + 1);
    plate.set_active(false);

    GameObject& drink = child(e, "drink", board, threePlaces ? L::kBoardDrinkOffset3 : L::kBoardDrinkOffset);
    picture(drink, links.drinkPicture.empty() ? P::kBoardCoke : links.drinkPicture, L::kBoardDrinkSize, O::kBoardIcon);
    c.drinkableOrderTween = &shrink_tween(drink);
    c.drinkingOrder = &drink;
    drink.set_active(false);

    // A day without fries keeps the place hidden, so every board has the same three places.
    GameObject& friesPlace = child(e, "fries", board, threePlaces ? L::kBoardFriesOffset3 : L::kBoardDrinkOffset);
    if (threePlaces) picture(friesPlace, links.friesPicture, L::kBoardFriesSize, O::kBoardIcon);
    c.friesTween = &shrink_tween(friesPlace);
    c.fries = &friesPlace;
    friesPlace.set_active(false);

    GameObject& bar = child(e, "patience", board, L::kPatienceBarOffset);
    picture(bar, P::kPatienceBack, L::kPatienceBarSize, O::kBoardIcon);
    // The fill shrinks along its own height; turned a quarter, that is the bar's length.
    GameObject& fill = child(e, "fill", bar, {});
    fill.set_local_rotation(90);
    SpriteRenderer& fillPicture =
        picture(fill, "ui/white", {L::kPatienceBarSize.y * 0.6f, L::kPatienceBarSize.x * 0.96f}, O::kBoardIcon + 1);
    // Teal, gold, house red: they differ in hue and in brightness, so a player who does not tell red
    // from green still reads them (and the bar's length tells the rest).
    c.barCalm = rgb(0x34B3C8);
    c.barWary = rgb(0xF5B528);
    c.barAngry = rgb(0xC0392B);
    fillPicture.color = c.barCalm;
    c.waitingSlider = &fillPicture;

    auto& fit = board.add<BoardFit>();
    fit.board = board.get<SpriteRenderer>();
    fit.barBack = bar.get<SpriteRenderer>();
    fit.barFill = &fillPicture;
    fit.fullWidth = L::kBoardSize.x;
    fit.fullBar = L::kPatienceBarSize.x;
    const Vec2 foodSize = threePlaces ? L::kBoardEatableSize3 : L::kBoardEatableSize;
    fit.places[0] = {&plate, plate.local_position(), foodSize.x / 2};
    fit.places[1] = {&drink, drink.local_position(), L::kBoardDrinkSize.x / 2};
    if (threePlaces) fit.places[2] = {&friesPlace, friesPlace.local_position(), L::kBoardFriesSize.x / 2};
    return c;
}

Coins& build_pile(Engine& e, GameObject& parent, int place, GameObject* uiCoins) {
    GameObject& o = child(e, "coins_" + std::to_string(place), parent, {});
    o.set_position(L::kCoinPiles[static_cast<std::size_t>(place)]);
    Coins& pile = o.add<Coins>();
    picture(o, P::kCoinsSmall, L::kCoinPileSize * (1 / kPileGrowth), O::kCoins);
    pile.smallPicture = P::kCoinsSmall;
    pile.largePicture = P::kCoinsLarge;
    o.add<BoxCollider>().size = L::kCoinPileSize * (1 / kPileGrowth);
    pile.positionTaken = place;
    pile.uiCoins = uiCoins;

    // The words over the pile stand on dark plates, so they read on the pale street and on the
    // customers' clothes alike: the amount nearest the pile, "perfect" above it, a bonus on top.
    GameObject& amount = child(e, "amount", o, L::kCoinAmountOffset * (1 / kPileGrowth));
    plate_behind(e, amount, L::kCoinAmountPlateSize * (1 / kPileGrowth));
    pile.addValue = &world_text(amount, 0.42f / kPileGrowth, kCoinGold, O::kEffect + 1);
    GameObject& bonus = child(e, "bonus", o, L::kCoinBonusOffset * (1 / kPileGrowth));
    plate_behind(e, bonus, L::kCoinBonusPlateSize * (1 / kPileGrowth));
    pile.Bonus_value = &world_text(bonus, 0.32f / kPileGrowth, kBonusOrange, O::kEffect + 1);
    bonus.set_active(false);

    GameObject& perfect = child(e, "perfect", o, L::kPerfectTextOffset * (1 / kPileGrowth));
    plate_behind(e, perfect, L::kPerfectPlateSize * (1 / kPileGrowth));
    world_text(perfect, 0.4f / kPileGrowth, kPerfectGreen, O::kEffect + 1).set_text("完美!");
    PerfectText& label = perfect.add<PerfectText>();
    Tween& pop = perfect.add<Tween>();
    pop.kind = Tween::Kind::Scale;
    pop.from = {0, 0, 1};
    pop.to = {1, 1, 1};
    pop.duration = 0.35f;
    pop.ease = Tween::Ease::Back;
    pop.ignore_time_scale = false;
    pop.set_enabled(false);
    label.hasTweenScale = true;
    label.scaleTween = &pop;
    pile.perfectText = &perfect;
    perfect.set_active(false);

    GameObject& sparkles = child(e, "sparkle", o, {});
    ParticleEmitter& coinBurst = sparkles.add<ParticleEmitter>();
    coinBurst.set_picture(P::kCoinParticle);
    coinBurst.burst = 10;
    // Particles live in world units whatever the pile's scale.
    coinBurst.size = 0.26f;
    coinBurst.speed = 2.6f;
    coinBurst.gravity = -6;
    coinBurst.order = O::kEffect;
    pile.coinCollected = &coinBurst;
    GameObject& glow = child(e, "highlight", o, {});
    ParticleEmitter& shine = glow.add<ParticleEmitter>();
    shine.set_picture(P::kSparkle);
    shine.burst = 2;
    shine.rate = 5;
    shine.loop = true;
    shine.speed = 0.6f;
    shine.gravity = 0;
    shine.size = 0.3f;
    shine.color = {1, 1, 0.7f, 1};
    shine.order = O::kEffect;
    pile.highlight = &shine;

    o.set_active(false);  // shown when its customer pays
    return pile;
}

}  // namespace

StandCustomers build_stand_customers(Engine& e, const BalanceData& balance, const StandCustomerLinks& links,
                                     const StandDays* days) {
    const StandDays& day = days ? *days : balance.us;
    const int level = LevelManager::levelNo;
    StandCustomers out;
    GameObject& root = e.create("Customers");
    out.root = &root;

    const bool right = place4_on_right();
    const Vec3 start = on_side(right, L::kCustomerStartPos, L::kCustomerEndPos);
    const Vec3 end = on_side(!right, L::kCustomerStartPos, L::kCustomerEndPos);

    GameObject& handlerObject = child(e, "CustomerHandler", root, {});
    CustomerHandler& handler = handlerObject.add<CustomerHandler>();
    out.handler = &handler;
    handler.customerInterval = day.interval_at(level);
    handler.customerPositions.assign(L::kCustomerPlaces.begin(), L::kCustomerPlaces.end());
    handler.customerStartPosition = start;
    handler.customerEndPosition = end;
    handler.timerText = links.timerText;
    for (int place = 0; place < L::kCounterPlaces; ++place) handler.availablePositions.push_back(place);

    GameObject& people = child(e, "Pool", root, {});
    const auto& patience = day.customerWaitingTimes;
    const float patienceFactor = day.patience_factor_at(level);
    for (int n = 0; n < kPoolSize; ++n) {
        const int look = n % P::kCustomerLooks;
        const float waiting = DayPace::patience(
            patienceFactor * (patience.empty() ? 60.0f : patience[static_cast<std::size_t>(look) % patience.size()]));
        Customer& c = build_customer(e, people, n, look, waiting, start, links);
        handler.customerPool.emplace_back(&c);
        out.customers.push_back(&c);
    }

    GameObject& counter = child(e, "CoinPiles", root, {});
    for (int place = 0; place < L::kCounterPlaces; ++place) {
        Coins& pile = build_pile(e, counter, place, links.uiCoins);
        handler.coinImages.emplace_back(&pile);
        out.coins[static_cast<std::size_t>(place)] = &pile;
    }

    // The thief waits off the counter beyond place 4 and leaves the way the customers leave.
    GameObject& thiefObject = child(e, "thief", root, {});
    thiefObject.set_position(on_side(right, L::kThiefStartPos, L::kThiefEndPos));
    Thief& thief = thiefObject.add<Thief>();
    for (int place = 0; place < L::kCounterPlaces; ++place)
        thief.coinsPos[static_cast<std::size_t>(place)] = L::kCoinPiles[static_cast<std::size_t>(place)];
    BoxCollider& thiefTouch = thiefObject.add<BoxCollider>();
    thiefTouch.size = L::kThiefSize * 0.8f;
    thiefTouch.touch_order = O::kThiefTouch;
    GameObject& thiefBody = child(e, "body", thiefObject, {});
    SpriteRenderer& thiefPicture = picture(thiefBody, P::kThief, L::kThiefSize, O::kThief);
    thiefPicture.flip_x = !right;  // faces the way it walks
    thiefBody.add<Animator>().play("walk");
    out.thief = &thief;
    return out;
}

}  // namespace sk
