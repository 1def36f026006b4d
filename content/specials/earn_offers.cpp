// The earn offers: a rewarded video for gold bars or coins when a special item costs more than
// the player holds.
#include <fmt/format.h>

#include "content/canvas.h"
#include "content/specials/offer_builders.h"
#include "content/specials/offer_parts.h"
#include "platform/ref.h"
#include "specials/EarnOffer.h"

namespace sk {

namespace {

namespace P = offer_parts;

// Builds the two earn offers, gold bars and coins, from one template that takes the offer
// component as its type and the wording, picture and reward as data. The reward goes both to the
// component and into the text, so the two agree. Clicks reach the component through a Ref that is
// tested first.
struct EarnLook {
    const char* name;
    const char* title;
    const char* body;  // the offer, with the reward as {}
    P::Currency currency;
    std::string_view picture;
    Vec2 pictureSize;
    std::int32_t reward;
};

// `Offer` must be a component with `reward`, `balanceText`, WatchVideo and Cross.
template <class Offer>
GameObject* build_earn_offer(Engine& e, GameObject* parent, const EarnLook& look) {
    const P::OfferFrame f = P::make_offer_frame(e, parent, look.name, look.title);
    Offer& offer = f.root->add<Offer>();
    offer.reward = look.reward;
    Ref<Offer> r = &offer;

    P::add_item(e, *f.panel, "RewardItem", {0, 120}, look.pictureSize, look.picture);
    // The pattern comes from a variable, so fmt::runtime moves its check from compile time to run
    // time. With a reward of 10 the {} becomes 10.
    P::add_text(e, *f.panel, "Body", {0, -20}, {900, 70},
                fmt::format(fmt::runtime(look.body), look.reward), 44);
    offer.balanceText = &P::add_text(e, *f.panel, "Balance", {0, -100}, {900, 56}, "", 36);

    // No caption here: the icon spans -135 to -55 and the text -55 to 135, so they meet without
    // overlapping.
    Button& watch = P::add_button(e, *f.panel, "VideoButton", {0, -230}, P::pic::kBlue, "");
    GameObject& icon = make_element(e, "Icon", watch.game_object(), {-95, 4}, {80, 64});
    add_image(icon, P::pic::kVideo);
    GameObject& text = make_element(e, "Text", watch.game_object(), {40, 4}, {190, 80});
    add_label(text, "看视频", 46);
    watch.add_click([r] {
        if (r) r->WatchVideo();
    });
    P::add_close(e, *f.panel).add_click([r] {
        if (r) r->Cross();
    });
    return f.root;
}

}  // namespace

GameObject* build_earn_gold_offer(Engine& e, GameObject* parent) {
    return build_earn_offer<EarnGold>(
        e, parent, {"EarnGold", "金条不够", "看一段短视频，免费获得 {} 金条！", P::Currency::Gold, P::pic::kGoldBar, {240, 160}, 10});
}

GameObject* build_earn_coin_offer(Engine& e, GameObject* parent) {
    return build_earn_offer<EarnCoin>(
        e, parent, {"EarnCoin", "金币不够", "看一段短视频，免费获得 {} 金币！", P::Currency::Coins, P::pic::kCoin, {190, 190}, 500});
}

}  // namespace sk
