// The end-of-day panel: heading, day number, earnings, the country's ten stars, the earnings bar
// with the expert star, and the buttons (next, restart, menu, upgrades, achievements, double).
#include <fmt/format.h>
#include <string>

#include "content/grey_when_locked.h"
#include "content/stand/hud_parts.h"
#include "content/us/layout.h"
#include "core/BackKey.h"
#include "core/ClaimsWaitingMarker.h"
#include "core/DayPace.h"
#include "core/PlayOnShow.h"
#include "core/UIManager.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/particles.h"
#include "platform/rect_transform.h"
#include "platform/ui.h"

namespace sk::stand_hud {

namespace pic = stand_layout::pic;

namespace {

constexpr int kStarsPerCountry = 10;

template <class Fn>
void on_click(Button& b, UIManager& ui, Fn fn) {
    Ref<UIManager> link = &ui;
    b.add_click([link, fn] {
        if (link) (link.get()->*fn)();
    });
}

ParticleEmitter& add_confetti(GameObject& o, int burst, Rgba color) {
    auto& fx = o.add<ParticleEmitter>();
    fx.burst = burst;
    fx.lifetime = 1.2f;
    fx.speed = 520;  // canvas pixels a second
    fx.gravity = -700;
    fx.size = 22;
    fx.color = color;
    fx.set_picture(pic::kSparkle);
    return fx;
}

// Keeps the coin icon just left of the centred earnings, however many digits they have, so the
// two read as one figure.
class IconBesideText final : public Component {
public:
    Ref<Label> text;
    Ref<GameObject> icon;
    float gap = 18;

    void update() override {
        if (!text || !icon || text->text() == shown_) return;
        shown_ = text->text();
        float w = 0, h = 0;
        engine().backend().measure_text(shown_, text->font_px, 0, w, h);
        const Vec3 at = text->game_object().local_position();
        const float iconHalf = element_size(*icon).x / 2;
        icon->set_local_position({at.x - w / 2 - gap - iconHalf, icon->local_position().y, 0});
    }

private:
    std::string shown_ = "\x01";  // never a real text, so the first frame places the icon
};

// Writes the day's target beside its mark on the earnings bar when the panel opens.
class TargetLine final : public Component {
public:
    Ref<Label> text;
    void on_enable() override {
        if (text && UIManager::_instance) text->set_text(fmt::format("目标 {}", UIManager::_instance->target()));
    }
};

}  // namespace

void build_end_panel(Engine& e, StandHud& hud) {
    UIManager& ui = *hud.ui;
    GameObject& end = make_cover(e, "GameOverPanel", *hud.canvas, kDim);
    ui.gameOverPanel = &end;
    GameObject& panel = make_element(e, "Panel", end, {0, -10}, {1200, 900});
    add_image(panel, pic::kPanel);

    // Sparkles behind the heading on a good day.
    GameObject& effect = make_element(e, "SuccessEffect", panel, {0, 330}, {10, 10});
    auto& confetti = add_confetti(effect, 60, rgb(0xFFD34D));
    confetti.rate = 30;
    confetti.duration = 3;
    effect.add<PlayOnShow>().particles = &confetti;
    ui.gameover_effect = &effect;

    GameObject& heading = make_element(e, "Heading", panel, {0, 340}, {1000, 100});
    ui.gameoverHeading = &add_fitting_label(e, heading, "今天没有达到目标，再试一次吧!", "", 64, kHeadingRed);
    GameObject& day = make_element(e, "Day", panel, {0, 262}, {400, 64});
    ui.dayEarningsHeading = &add_fitting_label(e, day, "第10 天", "", 46, kInk);
    // A relaxed day counts as any other; the mark beside the day number only says how it was played.
    if (DayPace::relaxed) {
        GameObject& mark = make_element(e, "RelaxedMark", panel, {330, 262}, {210, 56});
        add_image(mark, "hud/frame");
        GameObject& word = make_element(e, "Text", mark, {0, 2}, {180, 44});
        add_fitting_label(e, word, "轻松节奏", "轻松节奏", 34, kCream);
    }

    // The day's earnings, the biggest figure on the panel, with the coin icon just before them.
    GameObject& earned = make_element(e, "Earnings", panel, {30, 168}, {420, 120});
    ui.dayEarningsLabel = &add_fitting_label(e, earned, "0000000", "", 112, kHeadingRed);
    GameObject& coin = make_element(e, "EarningsIcon", panel, {-150, 172}, {96, 96});
    add_image(coin, pic::kCoinIcon);
    auto& beside = panel.add<IconBesideText>();
    beside.text = ui.dayEarningsLabel;
    beside.icon = &coin;

    // The country's star row: empty stars, with the earned ones drawn full over them.
    GameObject& row = make_element(e, "Stars", panel, {0, 70}, {900, 90});
    for (int i = 0; i < kStarsPerCountry; ++i) {
        const float x = -405.0f + 90.0f * static_cast<float>(i);
        GameObject& slot = make_element(e, "Star" + std::to_string(i + 1), row, {x, 0}, {78, 78});
        add_image(slot, pic::kStarEmpty);
        GameObject& full = make_element(e, "Full", slot, {0, 0}, {78, 78});
        ui.stars.push_back(&add_image(full, pic::kStarFull));
        full.set_active(false);
    }

    // The earnings bar fills to the expert score (one and a half times the target), so the
    // target always sits two thirds along it: a mark there, with the target written above.
    constexpr float kBarX = -60, kBarY = -52, kBarInner = 670;
    GameObject& barBack = make_element(e, "BarBack", panel, {kBarX, kBarY}, {700, 60});
    add_image(barBack, pic::kBarBack);
    GameObject& bar = make_element(e, "Bar", barBack, {0, 0}, {kBarInner, 36});
    auto& slider = bar.add<Slider>();
    slider.background = rgb(0x6E3B1F, 0.35f);
    slider.fill_color = rgb(0xF5B528);
    ui.sliderValue = &slider;
    const float markX = kBarX - kBarInner / 2 + kBarInner * (2.0f / 3.0f);
    GameObject& mark = make_element(e, "TargetMark", panel, {markX, kBarY}, {8, 64});
    add_image(mark, "", kInk);
    GameObject& targetText = make_element(e, "Target", panel, {markX, kBarY + 58}, {300, 46});
    auto& targetLine = targetText.add<TargetLine>();
    targetLine.text = &add_fitting_label(e, targetText, "目标 10000000", "", 36, kInk);
    GameObject& star = make_element(e, "ExpertStar", panel, {400, kBarY + 6}, {300, 300});
    ui.expertStar = &add_image(star, pic::kStarEmpty);
    star.set_active(false);
    GameObject& starFx = make_element(e, "ExpertStarEffect", panel, {400, kBarY + 6}, {10, 10});
    ui.expertStarAchieved = &add_confetti(starFx, 40, rgb(0xFFF1A6));

    GameObject& total = make_element(e, "TotalScore", panel, {0, -126}, {900, 62});
    ui.totalScore = &add_fitting_label(e, total, "关卡获得：20000000金币", "", 42, kInk);

    // Buttons: restart and next on the first row; menu, upgrades, achievements and double below.
    Button& restart =
        make_caption_button(e, "RestartButton", panel, {-260, -215}, {340, 112}, pic::kButtonOrange, "重新开始", 52);
    on_click(restart, ui, &UIManager::Restart);
    Button& next =
        make_caption_button(e, "NextButton", panel, {260, -215}, {340, 112}, pic::kButtonGreen, "下一关", 52);
    on_click(next, ui, &UIManager::NextLevel);
    ui.nextButton = &next;
    grey_when_locked(next, pic::kButtonGrey);

    Button& menu =
        make_caption_button(e, "MenuButton", panel, {-420, -345}, {230, 100}, pic::kButtonOrange, "主菜单", 44);
    on_click(menu, ui, &UIManager::MainMenu);
    // On this panel the back key does what the menu button does.
    menu.game_object().add<BackKeyButton>();

    // The glow behind the upgrade hint has the rounded button's own shape.
    GameObject& upback = make_element(e, "UpgradeGlow", panel, {-145, -345}, {270, 130});
    add_image(upback, pic::kButtonGlow);
    upback.set_active(false);
    ui.upback = &upback;
    Button& upgrade =
        make_caption_button(e, "UpgradeButton", panel, {-145, -345}, {230, 100}, pic::kButtonGreen, "升级", 44);
    upgrade.game_object().add<Animator>().use_unscaled_time = true;
    on_click(upgrade, ui, &UIManager::UpgradePanel);
    ui.upgrade_bttn = &upgrade.game_object();
    GameObject& hand = make_element(e, "UpgradeHand", panel, {-90, -430}, {90, 105});
    add_image(hand, pic::kHand);
    hand.add<Animator>().use_unscaled_time = true;
    hand.add<PlayOnShow>().clip = "pointing";
    hand.set_active(false);
    ui.upgrade_hand = &hand;

    Button& achievements =
        make_caption_button(e, "AchievementsButton", panel, {130, -345}, {230, 100}, pic::kButtonGreen, "成就", 44);
    achievements.game_object().add<Animator>().use_unscaled_time = true;
    on_click(achievements, ui, &UIManager::loader2f);
    ui.achivment_bttn = &achievements.game_object();
    // The same marker as on the menu's achievements button, while rewards wait to be claimed.
    GameObject& waiting = make_element(e, "AchievementHint", achievements.game_object(), {100, 40}, {60, 60});
    add_image(waiting, "menu/badge");
    waiting.add<Animator>().use_unscaled_time = true;
    waiting.add<PlayOnShow>().clip = "pulse";
    waiting.set_active(false);
    achievements.game_object().add<ClaimsWaitingMarker>().marker = &waiting;

    Button& twice =
        make_caption_button(e, "DoubleButton", panel, {410, -345}, {260, 100}, pic::kButtonOrange, "双倍奖励", 44);
    on_click(twice, ui, &UIManager::DoubleReward);
    ui.doubleButton = &twice;
    grey_when_locked(twice, pic::kButtonGrey);

    end.set_active(false);
}

}  // namespace sk::stand_hud
