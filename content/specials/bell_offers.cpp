// The two bell offers: the free trial of US level 5 and the purchase of US level 7.
#include "content/canvas.h"
#include "content/specials/offer_builders.h"
#include "content/specials/offer_parts.h"
#include "platform/ref.h"
#include "specials/Belltry.h"

namespace sk {

namespace {

namespace P = offer_parts;

// Shared by both cards, so the trial and the purchase describe the bell in the same words; the
// line break gives two lines inside the 560 by 130 box.
constexpr const char* kBellText = "按一下铃，\n下一位客人马上就来！";

// Both bell offers hold the day's arrivals while they are pending.
Belltry& add_bell_offer(GameObject& root) {
    Belltry& offer = root.add<Belltry>();
    offer.releasesArrivals = true;
    return offer;
}

}  // namespace

// The root carries the Belltry component and the card carries the controls: trying, buying and
// closing each call a different method on that one component.
GameObject* build_bell_trial_offer(Engine& e, GameObject* parent) {
    const P::OfferFrame f = P::make_offer_frame(e, parent, "BellPopupPanel", "服务铃");
    Belltry& offer = add_bell_offer(*f.root);
    // The handlers run after this function has returned, so they capture this Ref by value instead
    // of the local `offer`, and test it before the call; with an empty Ref a click does nothing.
    Ref<Belltry> r = &offer;

    P::add_item(e, *f.panel, "Bell", {-250, 90}, {230, 218}, P::pic::kBell);
    GameObject& burst = make_element(e, "FreeBadge", *f.panel, {-390, 190}, {130, 130});
    add_image(burst, P::pic::kBurst);
    GameObject& freeText = make_element(e, "Text", burst, {0, 2}, {110, 60});
    add_label(freeText, "免费", 40);

    P::add_text(e, *f.panel, "Body", {200, 125}, {560, 130}, kBellText, 42);
    P::add_text(e, *f.panel, "Trial", {200, 10}, {560, 110}, "今天可以免费试用，\n买下后每一天都能用。", 36);
    // The pill's text is written once from bellPrice as it stands now; a later change of the field
    // would not reach the label.
    P::add_price(e, *f.panel, "Price", {200, -100}, P::Currency::Gold, offer.bellPrice);

    // With buttons 340 wide, centres at -220 and 220 span -390 to -50 and 50 to 390, which leaves
    // 100 between them.
    P::add_button(e, *f.panel, "TryButton", {-220, -235}, P::pic::kGreen, "免费试用").add_click([r] {
        if (r) r->ActiveBell();
    });
    P::add_button(e, *f.panel, "BuyButton", {220, -235}, P::pic::kOrange, "购买").add_click([r] {
        if (r) r->BuyBell();
    });
    P::add_close(e, *f.panel).add_click([r] {
        if (r) r->SetFalse();
    });
    return f.root;
}

// Same card without the free badge and the trial: the buy button moves to the left place, and the
// right one calls IAP for a player who wants gold bars.
GameObject* build_bell_purchase_offer(Engine& e, GameObject* parent) {
    const P::OfferFrame f = P::make_offer_frame(e, parent, "BellPopupPanel2", "服务铃");
    Belltry& offer = add_bell_offer(*f.root);
    Ref<Belltry> r = &offer;

    P::add_item(e, *f.panel, "Bell", {-250, 90}, {230, 218}, P::pic::kBell);
    P::add_text(e, *f.panel, "Body", {200, 125}, {560, 130}, kBellText, 42);
    P::add_text(e, *f.panel, "Keep", {200, 10}, {560, 110}, "永久拥有，\n每一天都能用。", 36);
    P::add_price(e, *f.panel, "Price", {200, -100}, P::Currency::Gold, offer.bellPrice);

    P::add_button(e, *f.panel, "BuyButton", {-220, -235}, P::pic::kOrange, "购买").add_click([r] {
        if (r) r->BuyBell();
    });
    P::add_button(e, *f.panel, "GoldButton", {220, -235}, P::pic::kBlue, "获取金条").add_click([r] {
        if (r) r->IAP();
    });
    P::add_close(e, *f.panel).add_click([r] {
        if (r) r->SetFalse();
    });
    return f.root;
}

}  // namespace sk
