/*
 * Builds the shared pieces of an offer as elements placed by offsets from their parent's centre.
 * make_offer_frame comes first, since the other builders need the panel it returns; each then
 * hangs its element on that panel and hands back a reference for the caller to adjust or wire up.
 * Nothing is kept here between calls, and the tween and PopIn placed on the panel replay the
 * entrance by themselves.
 */
#include "content/specials/offer_parts.h"

#include <algorithm>
#include <string>

#include "content/canvas.h"
#include "core/BackKey.h"
#include "platform/animator.h"
#include "platform/rect_transform.h"
#include "platform/tween.h"
#include "specials/TakesEndPanelPlace.h"

namespace sk::offer_parts {

namespace {

constexpr Vec2 kButtonSize{340, 116};
constexpr float kButtonFont = 46;

// The card grows in each time the offer is shown; it runs on real time, since the day may be
// stopped beneath.
class PopIn final : public Component {
public:
    void on_enable() override {
        if (auto* t = game_object().get<Tween>()) {
            // Rewinding first matters on a second showing: the tween has already ended at full
            // scale and would have nothing left to play.
            t->reset_to_beginning();
            t->play_forward();
        }
    }
};

}  // namespace

OfferFrame make_offer_frame(Engine& e, GameObject* parent, std::string_view name, std::string_view title) {
    // Only the canvas made here gets sorting value 50; a given parent keeps its own.
    GameObject& host = parent ? *parent : make_canvas(e, std::string(name) + "Canvas", 50);
    GameObject& root = make_element(e, name, host, {0, 0}, {1920, 1080});
    add_image(root, "", rgb(0x000000, 0.55f));
    root.get<RectTransform>()->raycast_target = true;

    GameObject& panel = make_element(e, "Panel", root, {0, -10}, kPanelSize);
    add_image(panel, pic::kPanel);
    panel.get<RectTransform>()->raycast_target = true;
    // PopIn looks this tween up on its own object, so the tween is added before it.
    Tween& pop = panel.add<Tween>();
    pop.kind = Tween::Kind::Scale;
    pop.ease = Tween::Ease::Back;
    pop.from = {0.6f, 0.6f, 1};
    pop.to = {1, 1, 1};
    pop.duration = 0.25f;
    pop.ignore_time_scale = true;
    panel.add<PopIn>();

    // The ribbon's centre is 340 above the card's, 20 below the top edge, so its 138 height rises
    // 49 past the card.
    GameObject& ribbon = make_element(e, "Title", panel, {0, kPanelSize.y / 2 - 20}, {700, 138});
    add_image(ribbon, pic::kRibbon);
    GameObject& text = make_element(e, "Text", ribbon, {0, 12}, {540, 90});
    add_label(text, title, 58, rgb(kInk));
    // Offers come by themselves: never over the end of day's buttons, never taking a tap that was
    // meant for what was there before.
    root.add<TakesEndPanelPlace>();
    guard_fresh_panel(e, root);
    return {&root, &panel};
}

GameObject& add_item(Engine& e, GameObject& panel, std::string_view name, Vec2 pos, Vec2 size,
                     std::string_view picture) {
    // The longer side sets a square, so the rays reach past the item on both axes as they turn: a
    // 200 by 300 item gets 465 by 465.
    const float glow = std::max(size.x, size.y) * 1.55f;
    GameObject& rays = make_element(e, std::string(name) + "Rays", panel, pos, {glow, glow});
    add_image(rays, pic::kRays);
    Animator& turn = rays.add<Animator>();
    turn.use_unscaled_time = true;
    turn.speed = 0.25f;
    turn.play("spin");
    GameObject& item = make_element(e, name, panel, pos, size);
    add_image(item, picture);
    return item;
}

Label& add_text(Engine& e, GameObject& panel, std::string_view name, Vec2 pos, Vec2 box, std::string_view text,
                float font_px, unsigned color) {
    GameObject& o = make_element(e, name, panel, pos, box);
    return add_label(o, text, font_px, rgb(color));
}

GameObject& add_price(Engine& e, GameObject& panel, std::string_view name, Vec2 pos, Currency currency,
                      std::int32_t amount) {
    GameObject& pill = make_element(e, name, panel, pos, {250, 80});
    add_image(pill, pic::kPricePill);
    // The gold bar is wider than it is tall and the coin is square, so each gets its own box to
    // avoid stretching.
    GameObject& icon =
        make_element(e, "Icon", pill, {-78, 0}, currency == Currency::Gold ? Vec2{84, 56} : Vec2{62, 62});
    add_image(icon, currency == Currency::Gold ? pic::kGoldBar : pic::kCoin);
    GameObject& value = make_element(e, "Amount", pill, {30, 2}, {150, 72});
    add_label(value, std::to_string(amount), 46, rgb(0xFFE27A));
    return pill;
}

Button& add_button(Engine& e, GameObject& panel, std::string_view name, Vec2 pos, std::string_view picture,
                   std::string_view text) {
    return make_button(e, name, panel, pos, kButtonSize, picture, text, kButtonFont);
}

Button& add_close(Engine& e, GameObject& panel) {
    // The centre lands at (510, 320), so the 110 button overhangs the card's top and right edges
    // by 15.
    Button& close = make_button(e, "Close", panel, {kPanelSize.x / 2 - 40, kPanelSize.y / 2 - 40}, {110, 110},
                                pic::kClose, "", 0);
    close.game_object().add<BackKeyButton>();  // the back key closes the offer as this does
    return close;
}

}  // namespace sk::offer_parts
