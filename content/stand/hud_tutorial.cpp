// The two tutorial holders of the US day: one in the world over the stand (it points at the
// boxes, the grill, the plates, the coin piles, the dustbin and the special items) and one on the
// canvas (it points up at the gold and coin counters). Each anchor is where the holder goes for
// one step; the world holder's origin is the tip of its arrow, its bubble floats above.
#include "content/stand/hud_parts.h"
#include "content/stand/item_kit.h"
#include "content/stand/layout.h"
#include "core/UIManager.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "specials/GuideSkip.h"
#include "specials/KeepOnScreen.h"
#include "specials/TutorialPanel.h"

namespace sk::stand_hud {

namespace L = stand_layout;
namespace pic = stand_layout::pic;

namespace {

constexpr Vec2 kWorldBubble{6.2f, 1.5f};
constexpr float kWorldBubbleRise = 1.45f;  // bubble centre above the arrow tip
constexpr Vec2 kCanvasBubble{760, 200};

Tween& add_pop(GameObject& o) {
    auto& pop = o.add<Tween>();
    pop.kind = Tween::Kind::Scale;
    pop.ease = Tween::Ease::Back;
    pop.from = {0.3f, 0.3f, 1};
    pop.to = {1, 1, 1};
    pop.duration = 0.3f;
    return pop;
}

// The tap hint pulses in real time, so it says "tap" on a paused guide too; hidden until a popup waits.
void add_tap_pulse(GameObject& hint) {
    auto& pulse = hint.add<Animator>();
    pulse.use_unscaled_time = true;
    pulse.play("pulse");
    hint.set_active(false);
}

// An arrow holder whose picture points down with its tip at the holder (or up, tip at the holder).
GameObject& make_world_arrow(Engine& e, std::string_view name, GameObject& parent, bool up) {
    GameObject& holder = e.create(std::string(name), &parent);
    GameObject& art = e.create("Arrow", &holder);
    art.set_local_position({0, up ? -0.4f : 0.4f, 0});
    if (up) art.set_local_rotation(180);
    auto& sprite = art.add<SpriteRenderer>(pic::kArrow);
    sprite.size = {0.6f, 0.72f};
    sprite.order = L::order::kEffect + 1;
    auto& bob = art.add<Animator>();
    bob.use_unscaled_time = true;
    bob.play("pointing");
    return holder;
}

TutorialPanel& build_world_holder(Engine& e, StandHud& hud) {
    GameObject& holder = e.create("TutorialWorld", hud.world);
    auto& panel = holder.add<TutorialPanel>();
    GameObject& bubble = e.create("Bubble", &holder);
    bubble.set_local_position({0, kWorldBubbleRise, 0});
    auto& back = bubble.add<SpriteRenderer>(pic::kBubble);
    back.size = kWorldBubble;
    back.order = L::order::kEffect;
    GameObject& text = e.create("Message", &bubble);
    auto& words = text.add<WorldText>();
    words.height = 0.36f;  // fifteen signs to a line: the longest single-line step of the guide
    words.box_width = kWorldBubble.x - 0.6f;
    words.color = kInk;
    words.order = L::order::kEffect + 2;
    // Touched while it waits for the stand, the bubble answers as any item that cannot act.
    stand_items::add_feel(bubble, false).pickedSound.reset();
    auto& keep = bubble.add<KeepOnScreen>();
    keep.halfSize = {kWorldBubble.x / 2, kWorldBubble.y / 2};
    keep.limit = {L::kWorldWidth / 2 - 0.2f, L::kWorldHeight / 2 - 0.1f};  // a margin from the screen edge
    // The arrow over its tip and the thing under the tip stay in sight.
    keep.pointedOffset = {0, -0.05f};
    keep.pointedHalf = {0.55f, 0.9f};
    // Under the counters and the day's target hanging below them.
    keep.highestY = L::kHudStripBottom - 0.2f - kWorldBubble.y / 2;
    panel.popupMessage3D = &words;
    panel.childObject = &bubble;
    panel.myScale = &add_pop(bubble);
    panel.downArrowObject = &make_world_arrow(e, "DownArrow", holder, false);
    panel.upArrowObject = &make_world_arrow(e, "UpArrow", holder, true);
    GameObject& tap = e.create("TapHint", &bubble);
    tap.set_local_position({kWorldBubble.x / 2 - 0.3f, -kWorldBubble.y / 2 + 0.25f, 0});
    auto& tapPicture = tap.add<SpriteRenderer>(pic::kTapHint);
    tapPicture.size = {0.8f, 0.8f};
    tapPicture.order = L::order::kEffect + 3;
    add_tap_pulse(tap);
    panel.tapHint = &tap;

    // Anchors of what every stand has: the arrow tip just above each thing to touch. The stand's
    // own scene adds the anchors of its kitchen.
    const Vec3 up{0, 0.1f, 0};
    panel.positionPickCoins = L::kCoinPiles[1] + Vec3{0, L::kCoinPileSize.y / 2, 0};  // the stand writes the real pile
    // The arrow to a coin pile points down at it from over the words above it, hiding none.
    panel.coinPointerRise = {0, L::kPerfectTextOffset.y + L::kPerfectPlateSize.y / 2 + 0.05f, 0};
    panel.posCoins = Vec3{hud.coinTarget->local_position().x, L::kHudStripBottom - 0.2f, 0};
    panel.posGold = Vec3{-560.0f / 108.0f, L::kHudStripBottom - 0.2f, 0};
    panel.noArrow = Vec3{0, 0.6f, 0};
    // The special items stand at the ends of the table top: the arrow points down at each, and
    // its bubble above slides inwards to stay on the screen.
    panel.posWhistle = L::kWhistlePos + Vec3{0, L::kWhistleSize.y / 2, 0} + up;
    panel.posBell = L::kBellPos + Vec3{0, L::kBellSize.y / 2, 0} + up;
    panel.posRadio = L::kRadioPos + Vec3{0, L::kRadioSize.y / 2, 0} + up;
    panel.posBellArrow = panel.posRadioArrow = panel.posWhistleArrow = Vec3{0, 0, 0};
    panel.posHandcuff = L::kHandcuffPos + Vec3{0, L::kHandcuffSize.y / 2, 0} + up;
    panel.posCustomer = L::kCustomerPlaces[1] + Vec3{0, L::kCustomerSize.y / 2, 0};
    panel.whistlePosNo = 11;
    panel.bellPosNo = 12;
    panel.cupcakePosNo = 13;
    panel.radioPosNo = 14;
    holder.set_active(false);
    return panel;
}

GameObject& make_canvas_arrow(Engine& e, std::string_view name, GameObject& bubble, bool up) {
    GameObject& holder = make_element(e, name, bubble, {0, 0}, {10, 10});
    GameObject& art = make_element(e, "Arrow", holder, {0, up ? 142.0f : -142.0f}, {72, 86});
    add_image(art, pic::kArrow);
    if (up) art.set_local_rotation(180);
    auto& bob = art.add<Animator>();
    bob.use_unscaled_time = true;
    bob.play("pointing");
    return holder;
}

TutorialPanel& build_canvas_holder(Engine& e, StandHud& hud) {
    GameObject& holder = make_element(e, "TutorialCanvas", *hud.canvas, {0, 0}, {10, 10});
    auto& panel = holder.add<TutorialPanel>();
    panel.inCanvas = true;
    GameObject& bubble = make_element(e, "Bubble", holder, {0, 100}, kCanvasBubble);
    add_image(bubble, pic::kBubble);
    GameObject& text = make_element(e, "Message", bubble, {0, 6}, {kCanvasBubble.x - 70, kCanvasBubble.y - 40});
    // Sized for the longest canvas message (two lines).
    panel.popupMessage = &add_fitting_label(e, text, "玩家可以购买钻石或\n通过5个完美的服务获得钻石!", "", 44, kInk);
    panel.childObject = &bubble;
    panel.myScale = &add_pop(bubble);
    panel.upArrowObject = &make_canvas_arrow(e, "UpArrow", bubble, true);
    panel.downArrowObject = &make_canvas_arrow(e, "DownArrow", bubble, false);
    GameObject& tap = make_element(e, "TapHint", bubble, {kCanvasBubble.x / 2 - 30, -kCanvasBubble.y / 2 + 25}, {86, 86});
    add_image(tap, pic::kTapHint);
    add_tap_pulse(tap);
    panel.tapHint = &tap;

    // The bubble hangs below the counter it points up at (arrow tip just under the frame).
    const float underCounters = 480 - 43 - 8 - 142 - 43;
    panel.posCoins = Vec3{-220, underCounters, 0};
    panel.posGold = Vec3{-560, underCounters, 0};
    panel.noArrow = Vec3{0, 100, 0};
    panel.positionPickCoins = canvas_of_world(L::kCoinPiles[1]) + Vec3{0, 200, 0};
    holder.set_active(false);
    return panel;
}

}  // namespace

void build_tutorial_holders(Engine& e, StandHud& hud) {
    hud.tutorialPanelCanvas = &build_canvas_holder(e, hud);
    hud.tutorialPanelBg = &build_world_holder(e, hud);
    hud.ui->tutorialPanelCanvas = hud.tutorialPanelCanvas;
    hud.ui->tutorialPanelBg = hud.tutorialPanelBg;

    // A guide finished on an earlier play of the level may be skipped: the button waits under the
    // pause button while the guide holds the day.
    Button& skip =
        make_caption_button(e, "SkipGuideButton", *hud.canvas, {820, 360}, {220, 90}, pic::kButtonOrange, "跳过", 46);
    skip.game_object().set_active(false);
    GameObject& keeper = e.create("GuideSkip", hud.world);
    auto& skipper = keeper.add<GuideSkip>();
    skipper.button = &skip.game_object();
    Ref<GuideSkip> link = &skipper;
    skip.add_click([link] {
        if (link) link->Skip();
    });
}

}  // namespace sk::stand_hud
