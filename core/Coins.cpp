#include "core/Coins.h"

#include <algorithm>
#include <string>

#include "core/CustomerHandler.h"
#include "core/GuidePopup.h"
#include "core/Stand.h"
#include "core/UIManager.h"
#include "fx/LevelSoundManager.h"
#include "platform/engine.h"
#include "platform/particles.h"
#include "platform/sprite_renderer.h"
#include "platform/ui.h"

namespace sk {

namespace {

// A canvas object's place in the world, so a pile can fly to a HUD icon.
Vec3 world_position_of(const GameObject& o, const Camera& camera) {
    if (!o.in_canvas()) return o.position();
    return camera.screen_to_world(Camera::canvas_to_screen(o.position()));
}

}  // namespace

std::span<const InvokeBinding> Coins::invoke_table() const {
    static constexpr InvokeBinding table[] = {SK_INVOKABLE(Coins, deactive)};
    return table;
}

void Coins::awake() {
    // Kept at the first activation (not at start) so a pile touched in the frame it first shows
    // already knows its place on the counter.
    _instance = this;
    coinsToMoveInitialPosition = game_object().position();
}

void Coins::on_enable() {
    visible += 1;
    collected_ = false;
    CustomerHandler* handler = CustomerHandler::_instance.get();
    if (handler && handler->gameTimer <= 15 && highlight) highlight->play();
    // A collected pile has flown away; it comes back to its place on the counter.
    if (!(coinsToMoveInitialPosition == Vec3{})) game_object().set_position(coinsToMoveInitialPosition);
    if (auto* look = game_object().get<SpriteRenderer>()) {
        const std::string& picture = myAmount >= largeFrom ? largePicture : smallPicture;
        if (!picture.empty()) look->set_picture(picture);
    }
    game_object().set_local_scale({1, 1, 1});
    start_task("ScaleObject", ScaleObject());
    if (addValue) {
        addValue->game_object().set_active(true);
        addValue->set_text("+" + std::to_string(myAmount));
    }
    if (Bonus_value) {
        if (bonusVal > 0) {
            Bonus_value->game_object().set_active(true);
            Bonus_value->set_text("Bonus +" + std::to_string(bonusVal));
            invoke("deactive", 1.3);
        } else {
            Bonus_value->game_object().set_active(false);
        }
    }
}

void Coins::on_disable() {
    if (highlight) highlight->stop();
    visible -= 1;
}

Task Coins::ScaleObject() {
    GameObject& o = game_object();
    while (o.local_scale().x < 3) {
        const Vec3 s = o.local_scale();
        o.set_local_scale({s.x + 0.12f, s.y + 0.12f, 1});
        co_await next_frame();
    }
}

bool Coins::CanBeTaken() const { return game_object().active_in_hierarchy() && !collected_; }

void Coins::on_touch_down() {
    // A pile is collected once; touches while it flies to the HUD do nothing.
    if (!CanBeTaken()) return;
    collected_ = true;
    LevelSoundManager::play(&LevelSoundManager::coin_click, game_object());
    UIManager* hud = UIManager::_instance.get();

    if (tutorialOn) {
        tutorialOn = false;
        if (hud) {
            if (GuidePopup* world = hud->tutorialPanelBg.seam()) world->game_object().set_active(false);
            if (GuidePopup* canvas = hud->tutorialPanelCanvas.seam()) {
                canvas->game_object().set_active(true);
                canvas->OpenPopup("你的收入有助于购买升级。", true, false, 5, 1);
            }
        }
    }
    // Collecting forgets what the stand had picked.
    if (Stand* stand = Stand::loaded()) stand->OnCoinsCollected();
    if (hud) {
        // Whatever the prices and decorations, a pile never takes coins away.
        hud->totalCoins += std::max(0, hud->Bonus_coin);
        hud->totalCoins += std::max(0, myAmount);
    }
    // The words over the pile stay on the counter: flying with the coins they would cross the
    // top bar's counters.
    if (addValue) addValue->game_object().set_active(false);
    if (perfectText) perfectText->set_active(false);
    if (Bonus_value) Bonus_value->game_object().set_active(false);
    start_task("MoveCoins", MoveCoins());
    if (CustomerHandler* handler = CustomerHandler::_instance.get()) {
        handler->GivePlaceBack(positionTaken);
        handler->ReportIfCounterEmpty();
    }
}

Task Coins::MoveCoins() {
    GameObject& o = game_object();
    Vec3 target = coinsToMoveInitialPosition;
    if (uiCoins) {
        const Vec3 icon = world_position_of(*uiCoins, engine().camera());
        target = {icon.x, icon.y, coinsToMoveInitialPosition.z};
    }
    o.set_position(coinsToMoveInitialPosition);
    constexpr float kStep = 0.25f;  // world units a frame
    while ((target - o.position()).length() > 1) {
        const Vec3 p = o.position();
        const Vec3 to = target - p;
        const float d = to.length();
        o.set_position(d <= kStep ? target : p + to * (kStep / d));
        co_await next_frame();
    }
    if (UIManager* hud = UIManager::_instance.get()) {
        hud->CallIncrementCoint();
        if (hud->coincollect) hud->coincollect->play();
    }
    o.set_active(false);
}

void Coins::CoinsStolen() {
    if (!CanBeTaken()) return;
    collected_ = true;
    if (CustomerHandler* handler = CustomerHandler::_instance.get()) {
        handler->GivePlaceBack(positionTaken);
        handler->ReportIfCounterEmpty();
    }
    game_object().set_active(false);
}

void Coins::deactive() {
    if (Bonus_value) Bonus_value->game_object().set_active(false);
}

}  // namespace sk
