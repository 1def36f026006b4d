// The short notices over the play: a gold bar earned by perfect service, an achievement reached.
#include "content/stand/hud_parts.h"
#include "content/us/layout.h"
#include "core/PlayOnShow.h"
#include "core/UIManager.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/tween.h"

namespace sk::stand_hud {

namespace {

// Their own lane: the middle of the table top's front, between the customers' boards and the
// kitchen, clear of the top bar's counters, of every order and of the food on the stand (the
// bottles standing up at its right end included). The two notices share it side by side.
constexpr float kNoticeRow = -127;
constexpr float kNoticeX = 255;
constexpr Vec2 kNoticeSize{490, 90};

// The notice picture has its own stars at both ends; the line sits between them.
GameObject& make_notice(Engine& e, std::string_view name, GameObject& parent, Vec2 pos, std::string_view text) {
    GameObject& n = make_element(e, name, parent, pos, kNoticeSize);
    add_image(n, stand_layout::pic::kNotice);
    GameObject& line = make_element(e, "Text", n, {0, 2}, {kNoticeSize.x - 150, kNoticeSize.y - 26});
    add_fitting_label(e, line, text, text, 40, kGoldText);
    auto& pop = n.add<Tween>();
    pop.kind = Tween::Kind::Scale;
    pop.ease = Tween::Ease::Back;
    pop.from = {0.2f, 0.2f, 1};
    pop.duration = 0.35f;
    auto& show = n.add<PlayOnShow>();
    show.tween = &pop;
    show.sound = &n.add<AudioSource>("happy");
    n.set_active(false);
    return n;
}

}  // namespace

void build_notices(Engine& e, StandHud& hud) {
    UIManager& ui = *hud.ui;
    ui.gold_Collected = &make_notice(e, "GoldCollected", *hud.canvas, {-kNoticeX, kNoticeRow}, "五次完美服务：金条 +1");
    ui.achievment_text = &make_notice(e, "AchievementText", *hud.canvas, {kNoticeX, kNoticeRow}, "达成新成就，快去领奖!");
}

}  // namespace sk::stand_hud
