#include "tests/skeleton_stand/kiosk.h"

#include "content/stand/item_kit.h"
#include "content/stand/stand_scene.h"
#include "core/Customer.h"
#include "core/Serving.h"
#include "kitchen/DropUnderFinger.h"
#include "kitchen/Finger.h"
#include "kitchen/ServingItemMoves.h"
#include "platform/engine.h"
#include "platform/physics.h"

namespace sk::test {

namespace {

using Orders = LevelManager::Orders;
namespace L = kiosk_layout;

// The kiosk's guided-start flag, listed with the other stands' at program start.
[[maybe_unused]] const bool guidedStartListed = Stand::list_guided_start_flag(KioskStand::tutorialEnd);

bool hot_dog_family(Orders kind) {
    return kind == Orders::HOTDOG || kind == Orders::HOTDOG_YELLOW || kind == Orders::HOTDOG_RED;
}

}  // namespace

std::string_view KioskStand::OrderBoardPicture(Orders kind) const {
    return hot_dog_family(kind) ? L::pic::kBoardSnack : std::string_view{};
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
            offer_to_customer(*customer, Orders::HOTDOG, reached, wrong);
            if (reached) taker = customer;
            return reached;
        });
    if (taker) {
        // The recipe: one snack takes any hot-dog order (another variant pays half).
        Serving item;
        item.kind = Orders::HOTDOG;
        item.takesFamilyEntry = true;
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
        scene.country = "US";
        scene.firstLevel = 1;
        scene.worldHeight = L::kWorldHeight;
        scene.backdropPicture = L::pic::kBackdrop;
        scene.counterPicture = L::pic::kCounter;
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
