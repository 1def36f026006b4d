#include "tests/skeleton_stand/kiosk.h"

#include <array>

#include "content/stand/item_kit.h"
#include "content/stand/stand_scene.h"
#include "core/Customer.h"
#include "core/Serving.h"
#include "core/StandRegistry.h"
#include "kitchen/DropUnderFinger.h"
#include "kitchen/Finger.h"
#include "kitchen/ServingItemMoves.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "specials/TutorialPanel.h"

namespace sk::test {

namespace {

using Orders = LevelManager::Orders;
namespace L = kiosk_layout;

// Every customer of the kiosk asks for one snack (it takes the plate place of the board).
void KioskOrders(Customer& c) {
    c.noOfOrders = 1;
    c.AddOrder(kSnackOrder);
}

// Its first day opens with a notice over the snack that a press closes; nobody comes before it is
// read.
constexpr std::array<GuidedStart, 1> kGuidedStarts{
    {{kKioskFirstLevel, "一个新的项目已经被添加。", false, kSnackAnchor, true}}};

// Its guide's one anchor, over the snack, and its anchor with no arrow.
constexpr std::array<GuidePlacement::Anchor, 1> kGuideAnchors{&TutorialPanel::posBun};
constexpr GuidePlacement kGuidePlacement{.world = kGuideAnchors, .noArrowAnchor = 1};

// Coins each of its days must earn: its days lie past the balance file's list of targets.
constexpr std::array<std::int32_t, StandEntry::kLevels> kDayTargets{100, 110, 120, 130, 140, 150, 160, 170, 180, 190};

constexpr StandEntry kKioskEntry{
    .country = kKioskCountry,
    .firstLevel = kKioskFirstLevel,
    .scene = kKioskSceneNumber,
    .sceneName = kKioskSceneName,
    .shownName = "小卖部",
    .guidedStartFlag = &KioskStand::tutorialEnd,
    .orders = KioskOrders,
    .guidedStarts = kGuidedStarts,
    .dayTargets = kDayTargets,
    .guidePlacement = &kGuidePlacement,
};

// The kiosk's entry, listed with the other stands' at program start: the one line a stand adds.
[[maybe_unused]] const bool standListed = register_stand(kKioskEntry);

}  // namespace

std::string_view KioskStand::OrderBoardPicture(Orders kind) const {
    return kind == kSnackOrder ? L::pic::kBoardSnack : std::string_view{};
}

void Snack::start() { home_ = game_object().position(); }

void Snack::on_touch_down() {
    carried_ = current_stand_tutorial_end();
    touchPos_ = finger_at_depth_of(*this);
}

void Snack::on_touch_drag() {
    if (carried_) follow_finger(*this, touchPos_);
}

void Snack::on_touch_up() {
    if (!carried_) return;
    carried_ = false;
    Customer* taker = nullptr;
    if (carried_by_finger(*this, touchPos_))
        drop_under_finger(*this, [&](BoxCollider& c) {
            Customer* customer = c.game_object().get<Customer>();
            if (!customer) return false;
            bool reached = false, wrong = false;
            offer_to_customer(*customer, kSnackOrder, reached, wrong);
            if (reached) taker = customer;
            return reached;
        });
    if (taker) {
        // The recipe: one snack takes the snack order.
        Serving item;
        item.kind = kSnackOrder;
        item.patienceBack = 20;
        item.price = kSnackPrice;
        item.clearsEatableKind = true;
        if (taker->Serve(item).served) ++served;
        game_object().set_position(home_);  // the next snack is ready at once
        return;
    }
    report_refused_drop(game_object(), home_);
    start_task(ReturnHome());
}

Task Snack::ReturnHome() {
    co_await glide_towards_home(game_object(), home_);
    game_object().set_position(home_);
}

void register_kiosk_scene(Engine& e, const BalanceData& balance) {
    e.register_scene(kKioskSceneNumber, kKioskSceneName, [&balance](Engine& engine) {
        StandScene scene;
        scene.country = kKioskCountry;
        scene.firstLevel = kKioskFirstLevel;
        scene.worldHeight = L::kWorldHeight;
        scene.backdropPicture = L::pic::kBackdrop;
        scene.counterPicture = L::pic::kCounter;
        scene.setTutorialAnchors = [](const StandHud& hud) {
            if (hud.tutorialPanelBg) hud.tutorialPanelBg->posBun = L::kSnackGuideAnchor;
        };
        scene.buildKitchen = [&engine] {
            GameObject& root = engine.create("Stand");
            StandKitchen kitchen;
            kitchen.root = &root;
            kitchen.manager = &root.add<KioskStand>();
            GameObject& snack =
                stand_items::sprite(engine, "Snack", root, L::kSnackPos, L::pic::kSnack, L::kSnackSize, 5);
            stand_items::touch_box(snack, L::kSnackSize);
            snack.add<Snack>();
            return kitchen;
        };
        build_stand_scene(engine, balance, scene);
    });
}

}  // namespace sk::test
