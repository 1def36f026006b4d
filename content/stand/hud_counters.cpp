// The in-play HUD along the top of the screen (gold bars, day coins, day clock, whistle, pause)
// and the two banners: the day-start target and the goal met.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/stand/hud_parts.h"
#include "content/us/layout.h"
#include "core/CustomerHandler.h"
#include "core/PlayOnShow.h"
#include "core/UIManager.h"
#include "core/progress/BalanceWatch.h"
#include "menu/GameUpgrade.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/particles.h"
#include "platform/tween.h"
#include "specials/AutoType.h"

namespace sk::stand_hud {

namespace pic = stand_layout::pic;

namespace {

constexpr float kTopRow = 480;

// The day's last seconds: the clock turns red and beats once a second, following the day's
// clock, so it stands still while the game is paused.
class LastSecondsWarning final : public Component {
public:
    Ref<Label> value;
    float fromSeconds = 15;

    void update() override {
        const CustomerHandler* day = CustomerHandler::_instance.get();
        const float left = day ? day->gameTimer : fromSeconds + 1;
        const bool warn = left <= fromSeconds && left > 0;
        if (value) value->color = warn ? kWarnRed : kCream;
        float beat = 0;
        if (warn) beat = std::max(0.0f, std::sin(6.2831853f * (left - std::floor(left))));
        const float s = 1 + 0.09f * beat;
        game_object().set_local_scale({s, s, 1});
    }

private:
    static constexpr Rgba kWarnRed = rgb(0xFF6B57);
};

// The gold bars in the top bar follow the store: a reward, a purchase or a gift made anywhere
// during the day (a video watched in a shop, five perfect services) shows the moment it is stored.
class GoldFollowsStore final : public Component {
public:
    Ref<Label> value;

    void update() override {
        bool changed = false;
        const std::int32_t golds = watch_.read(engine().store(), &changed);
        if (value && changed) value->set_text(std::to_string(golds));
    }

private:
    BalanceWatch watch_{BalanceWatch::Kind::Golds};
};

// A counter swells a little each time its number changes, so a count-up is felt as well as read.
class BumpOnChange final : public Component {
public:
    Ref<Label> value;

    void update() override {
        if (!value) return;
        if (value->text() != last_) {
            if (!last_.empty()) t_ = 0;
            last_ = value->text();
        }
        t_ += engine().time().unscaled_delta;
        const float x = std::min(t_ / kSeconds, 1.0f);
        const float s = 1 + 0.1f * std::sin(3.14159265f * x);
        game_object().set_local_scale({s, s, 1});
    }

private:
    static constexpr float kSeconds = 0.18f;
    std::string last_;
    float t_ = kSeconds;
};

// The day's target under the coin counter, all day: it turns green once the coins reach it, and
// its star fills when they reach the expert score (one and a half times the target).
class TargetTag final : public Component {
public:
    Ref<Label> text;
    Ref<Image> star;
    std::string starEmpty, starFull;

    void update() override {
        const UIManager* hud = UIManager::_instance.get();
        if (!hud || !text) return;
        const std::int32_t goal = hud->target();
        if (goal != goal_) {
            goal_ = goal;
            text->set_text(fmt::format("目标 {}", goal));
        }
        const bool met = hud->totalCoins >= goal, expert = hud->expert_earned();
        if (met != met_ || expert != expert_ || !painted_) {
            met_ = met;
            expert_ = expert;
            painted_ = true;
            text->color = met ? kMetGreen : kCream;
            if (star) star->set_picture(expert ? starFull : starEmpty);
        }
    }

private:
    static constexpr Rgba kMetGreen = rgb(0x9BE870);
    std::int32_t goal_ = -1;
    bool met_ = false, expert_ = false, painted_ = false;
};

// A rounded counter frame with an icon at its left and a number beside it.
Label& make_counter(Engine& e, std::string_view name, GameObject& parent, Vec2 pos, std::string_view icon,
                    Vec2 iconSize, GameObject** iconOut) {
    GameObject& frame = make_element(e, name, parent, pos, {300, 86});
    add_image(frame, pic::kFrame);
    GameObject& ic = make_element(e, "Icon", frame, {-118, 2}, iconSize);
    add_image(ic, icon);
    if (iconOut) *iconOut = &ic;
    GameObject& text = make_element(e, "Value", frame, {28, 2}, {200, 70});
    return add_fitting_label(e, text, "0000000", "0", 50, kCream);
}

}  // namespace

void build_counters(Engine& e, StandHud& hud) {
    UIManager& ui = *hud.ui;
    GameObject& panel = make_element(e, "UIPanel", *hud.canvas, {0, 0}, {1920, 1080});
    ui.uiPanel = &panel;
    ui.goldText = &make_counter(e, "Gold", panel, {-560, kTopRow}, pic::kGoldBar, {78, 52}, nullptr);
    ui.coinsText = &make_counter(e, "Coins", panel, {-220, kTopRow}, pic::kCoinIcon, {64, 64}, &hud.coinIcon);
    hud.timerText = &make_counter(e, "Timer", panel, {160, kTopRow}, pic::kTimerIcon, {64, 64}, nullptr);
    hud.timerText->set_text("02:00");
    if (GameObject* frame = panel.find("Timer")) frame->add<LastSecondsWarning>().value = hud.timerText;
    if (GameObject* frame = panel.find("Gold")) {
        frame->add<BumpOnChange>().value = ui.goldText;
        frame->add<GoldFollowsStore>().value = ui.goldText;
    }
    // The day's target hangs under the coin counter, with the expert star beside it.
    GameObject& tag = make_element(e, "Target", panel, {-220, kTopRow - 66}, {250, 44});
    add_image(tag, pic::kFrame);
    GameObject& tagText = make_element(e, "Value", tag, {-18, 0}, {190, 40});
    auto& targetTag = tag.add<TargetTag>();
    targetTag.text = &add_fitting_label(e, tagText, "目标 1000000", "", 30, kCream);
    GameObject& tagStar = make_element(e, "Star", tag, {100, 1}, {38, 38});
    targetTag.star = &add_image(tagStar, pic::kStarEmpty);
    targetTag.starEmpty = pic::kStarEmpty;
    targetTag.starFull = pic::kStarFull;
    if (GameObject* frame = panel.find("Coins")) frame->add<BumpOnChange>().value = ui.coinsText;

    // Coins landing on the counter burst out of its icon.
    auto& landed = hud.coinIcon->add<ParticleEmitter>();
    landed.set_picture(pic::kCoinParticle);
    landed.burst = 8;
    landed.lifetime = 0.55f;
    landed.speed = 420;  // canvas pixels a second
    landed.gravity = -1100;
    landed.size = 30;
    landed.color = {1, 1, 1, 1};
    ui.coincollect = &landed;

    // Collected coin piles fly to this world point, under the coin icon.
    const Vec3 coinCanvas = Vec3{-220, kTopRow, 0} + hud.coinIcon->local_position();
    GameObject& target = e.create("CoinTarget", hud.world);
    target.set_local_position({coinCanvas.x / 108.0f, coinCanvas.y / 108.0f, 0});
    hud.coinTarget = &target;

    // The whistle shows when it is owned; a customer walking off without paying blows it.
    GameObject& whistle = make_element(e, "WhistleIcon", panel, {620, kTopRow}, {96, 96});
    add_image(whistle, pic::kWhistleIcon);
    whistle.set_active(e.store().has_key("Whistle"));
    GameObject& blow = make_element(e, "Blow", whistle, {-40, -70}, {150, 94});
    add_image(blow, pic::kWhistleBlow);
    auto& blowPop = blow.add<Tween>();
    blowPop.kind = Tween::Kind::Scale;
    blowPop.ease = Tween::Ease::Back;
    blowPop.from = {0.3f, 0.3f, 1};
    blowPop.duration = 0.25f;
    blow.add<PlayOnShow>().tween = &blowPop;
    blow.set_active(false);
    ui.whistle = &whistle;
    ui.blow = &blow;

    // The upgrades hub from the running day, beside the pause button; hidden while it cannot open.
    Button& upgrades =
        make_caption_button(e, "UpgradesButton", panel, {740, kTopRow - 4}, {104, 104}, pic::kButtonRound, "", 10);
    GameObject& upgradeIcon = make_element(e, "Icon", upgrades.game_object(), {0, 0}, {64, 64});
    add_image(upgradeIcon, pic::kIconUpgrade);
    GameUpgrade& door = panel.add<GameUpgrade>();
    door.button = &upgrades.game_object();
    upgrades.game_object().set_active(false);
    Ref<GameUpgrade> doorLink = &door;
    upgrades.add_click([doorLink] {
        if (doorLink) doorLink->OpenUpgradePanel(0);
    });

    Button& pause =
        make_caption_button(e, "PauseButton", panel, {860, kTopRow - 4}, {104, 104}, pic::kButtonRound, "", 10);
    GameObject& icon = make_element(e, "Icon", pause.game_object(), {0, 0}, {60, 60});
    add_image(icon, pic::kIconPause);
    Ref<UIManager> link = &ui;
    pause.add_click([link] {
        if (link) link->PausePanel();
    });
}

void build_banners(Engine& e, StandHud& hud) {
    UIManager& ui = *hud.ui;
    // The day-start banner widens from narrow to full, then the target is typed on it.
    GameObject& banner = make_element(e, "StartBanner", *hud.canvas, {0, 80}, {200, 210});
    ui.gameStartImage = &add_image(banner, pic::kBanner);
    GameObject& typed = make_element(e, "TargetText", banner, {0, 8}, {960, 120});
    Label& target = add_fitting_label(e, typed, "等级目标：10000000金币", "", 72, kCream);
    auto& typer = typed.add<AutoType>();
    typer.myText = &target;
    ui.targetText = &typer;

    // The goal-met banner pops up with a twinkle and types its line when the day's coins pass the
    // target.
    GameObject& goal = make_element(e, "GoalMet", *hud.canvas, {0, 200}, {820, 170});
    add_image(goal, pic::kBanner);
    auto& goalPop = goal.add<Tween>();
    goalPop.kind = Tween::Kind::Scale;
    goalPop.ease = Tween::Ease::Back;
    goalPop.from = {0.3f, 0.3f, 1};
    goalPop.duration = 0.3f;
    auto& goalShow = goal.add<PlayOnShow>();
    goalShow.tween = &goalPop;
    goalShow.sound = &goal.add<AudioSource>("notes");
    GameObject& goalLine = make_element(e, "Text", goal, {0, 6}, {720, 100});
    auto& goalTyper = goal.add<AutoType>();
    goalTyper.isGoalAchieved = true;
    goalTyper.myText = &add_fitting_label(e, goalLine, "目 标 达 成 !", "", 72, kGoldText);
    goal.set_active(false);
    ui.goalMet = &goal;
}

}  // namespace sk::stand_hud
