// The whistle offer (after a day with a walk-off), the handcuff offer (after a theft) and the
// radio and cupcake offer (after a failed day).
#include "content/canvas.h"
#include "content/specials/offer_builders.h"
#include "content/specials/offer_parts.h"
#include "core/BackKey.h"
#include "platform/rect_transform.h"
#include "platform/ref.h"
#include "specials/Belltry.h"
#include "specials/Handcuff.h"
#include "specials/RadioChech.h"

namespace sk {

namespace {

namespace P = offer_parts;

// Builds three offers on the same frame, each with its own component on the frame's root that
// carries out the purchases. Clicks reach that component through a Ref that is tested first, so a
// click after it has gone does nothing. The printed prices are read from the component, not
// written here. In the whistle offer a purchase also has a confirmation card; the other two
// builders make none.
constexpr float kLeft = -250, kRight = 250;

// The card that asks before a purchase that starts the level again. Its buttons lie clear of the
// offer's buy buttons, so a second tap on a buy button never answers it.
GameObject& add_restart_question(Engine& e, GameObject& root, Ref<Belltry> r) {
    GameObject& ask = make_element(e, "Confirm", root, {0, 0}, {1920, 1080});
    add_image(ask, "", rgb(0x000000, 0.45f));
    // Makes the dimmed sheet take touches, so the offer's buttons beneath it cannot be pressed
    // while the question is open.
    ask.get<RectTransform>()->raycast_target = true;
    GameObject& card = make_element(e, "Card", ask, {0, 20}, {760, 380});
    add_image(card, P::pic::kPanel);
    card.get<RectTransform>()->raycast_target = true;
    P::add_text(e, card, "Question", {0, 70}, {640, 150}, "买下后本关会重新开始，\n确定要买吗？", 44);
    P::add_button(e, card, "Yes", {-170, -90}, P::pic::kGreen, "确定").add_click([r] {
        if (r) r->ConfirmPurchase();
    });
    Button& no = P::add_button(e, card, "No", {170, -90}, P::pic::kBlue, "取消");
    no.add_click([r] {
        if (r) r->CancelPurchase();
    });
    // Placed on the refusal, so leaving with the back key does not buy anything.
    no.game_object().add<BackKeyButton>();  // the back key says no
    guard_fresh_panel(e, ask);
    // Hidden until the offer opens it through `confirmPanel`, which the caller sets from the
    // returned object.
    ask.set_active(false);
    return ask;
}

}  // namespace

// One `Belltry` serves both halves of this offer: the whistle on the left, paid in gold bars, and
// the handcuffs on the right, paid in coins.
GameObject* build_whistle_offer(Engine& e, GameObject* parent) {
    const P::OfferFrame f = P::make_offer_frame(e, parent, "Whistle", "带上帮手再来一次");
    Belltry& offer = f.root->add<Belltry>();
    Ref<Belltry> r = &offer;

    P::add_text(e, *f.panel, "Body", {0, 165}, {960, 60}, "今天有客人没付钱就溜走了！", 40, P::kAlert);
    P::add_item(e, *f.panel, "WhistleItem", {kLeft, 70}, {170, 108}, P::pic::kWhistle);
    // The texts are 440 wide around -250 and 250, so the columns end at -30 and begin at 30. Wider
    // boxes would meet in the middle.
    P::add_text(e, *f.panel, "WhistleText", {kLeft, -40}, {440, 100}, "客人想溜走时哨子会响，\n点一下他就得付钱。", 32);
    // Read straight after the component is added, so the price must already be set when `Belltry`
    // is constructed. A later change to the field does not by itself redraw this text.
    P::add_price(e, *f.panel, "WhistlePrice", {kLeft, -130}, P::Currency::Gold, offer.whistlePrice);
    P::add_button(e, *f.panel, "WhistleButton", {kLeft, -228}, P::pic::kOrange, "购买哨子").add_click([r] {
        if (r) r->BuyWhistle();
    });

    P::add_item(e, *f.panel, "HandcuffItem", {kRight, 70}, {160, 116}, P::pic::kHandcuffs);
    P::add_text(e, *f.panel, "HandcuffText", {kRight, -40}, {440, 100}, "点一下小偷就能抓住他，\n金币全部拿回来。", 32);
    P::add_price(e, *f.panel, "HandcuffPrice", {kRight, -130}, P::Currency::Coins, offer.handcuffPrice);
    P::add_button(e, *f.panel, "HandcuffButton", {kRight, -228}, P::pic::kOrange, "购买手铐").add_click([r] {
        if (r) r->Buyhandcuff();
    });

    // Stands between the two prices and tells the player about the restart before either button is
    // pressed.
    P::add_text(e, *f.panel, "Note", {0, -130}, {230, 84}, "买下后本关\n重新开始", 28);
    P::add_close(e, *f.panel).add_click([r] {
        if (r) r->SetFalse();
    });
    // Hung on the root and not on the panel, so the sheet covers the whole offer. It shares the
    // Ref, so Yes and No reach the same `Belltry` that the buy buttons called.
    offer.confirmPanel = &add_restart_question(e, *f.root, r);
    return f.root;
}

GameObject* build_handcuff_offer(Engine& e, GameObject* parent) {
    const P::OfferFrame f = P::make_offer_frame(e, parent, "Handcuff", "小偷偷走了金币！");
    Handcuff& offer = f.root->add<Handcuff>();
    Ref<Handcuff> r = &offer;

    P::add_item(e, *f.panel, "HandcuffItem", {-260, 80}, {250, 182}, P::pic::kHandcuffs);
    P::add_text(e, *f.panel, "StolenHeading", {200, 170}, {520, 60}, "被偷走的金币", 40);
    GameObject& coin = make_element(e, "StolenCoin", *f.panel, {90, 70}, {90, 90});
    add_image(coin, P::pic::kCoin);
    // The "0" is a starting text. The label goes to the component, which has to write the stolen
    // amount into it.
    offer.stolentext = &P::add_text(e, *f.panel, "StolenText", {280, 72}, {300, 112}, "0", 72, P::kAlert);
    P::add_text(e, *f.panel, "Body", {200, -40}, {560, 110}, "有了手铐，点一下小偷就能\n抓住他，金币全部拿回来。", 34);

    // Shows the price held by this offer's own `Handcuff`, a separate field from the one in the
    // whistle offer.
    P::add_price(e, *f.panel, "Price", {-220, -235}, P::Currency::Coins, offer.handcuffPrice);
    P::add_button(e, *f.panel, "BuyButton", {220, -235}, P::pic::kOrange, "购买手铐").add_click([r] {
        if (r) r->Buyhandcuff();
    });
    P::add_close(e, *f.panel).add_click([r] {
        if (r) r->Cross();
    });
    return f.root;
}

GameObject* build_radio_offer(Engine& e, GameObject* parent) {
    const P::OfferFrame f = P::make_offer_frame(e, parent, "Radio", "明天会更好！");
    RadioChech& offer = f.root->add<RadioChech>();
    // The day is over when this offer comes: nothing runs beneath it to stop.
    Ref<RadioChech> r = &offer;

    P::add_text(e, *f.panel, "Body", {0, 165}, {960, 60}, "今天没达到目标，试试这两个帮手：", 40);
    P::add_item(e, *f.panel, "RadioItem", {kLeft, 70}, {170, 124}, P::pic::kRadio);
    P::add_text(e, *f.panel, "RadioUse", {kLeft, -40}, {440, 100}, "音乐响起时，\n客人的耐心消耗减半。", 32);
    P::add_price(e, *f.panel, "RadioPrice", {kLeft, -130}, P::Currency::Gold, offer.radioPrice);
    Button& radioBuy = P::add_button(e, *f.panel, "radio_bttn", {kLeft, -228}, P::pic::kOrange, "购买收音机");
    radioBuy.add_click([r] {
        if (r) r->BuyRadio();
    });
    // The buy button and the "already owned" text share one spot and neither is hidden here.
    // `RadioChech` gets both so that it can show one at a time.
    offer.radio_bttn = &radioBuy.game_object();
    offer.radio_text = &P::add_text(e, *f.panel, "radio_text", {kLeft, -228}, {340, 80}, "已拥有", 44).game_object();

    P::add_item(e, *f.panel, "CupcakeItem", {kRight, 70}, {130, 130}, P::pic::kCupcake);
    P::add_text(e, *f.panel, "CupcakeUse", {kRight, -40}, {440, 100}, "拖给客人，\n耐心马上恢复满格。", 32);
    P::add_price(e, *f.panel, "CupcakePrice", {kRight, -130}, P::Currency::Coins, offer.cupcakePrice);
    Button& cupBuy = P::add_button(e, *f.panel, "cup_bttn", {kRight, -228}, P::pic::kOrange, "买 3 个蛋糕");
    cupBuy.add_click([r] {
        if (r) r->BuyCupcake();
    });
    // The same pairing as for the radio: the button that buys three cupcakes and the text saying
    // some are left lie in one place, and the component has to choose between them.
    offer.cup_bttn = &cupBuy.game_object();
    offer.cupcake_text =
        &P::add_text(e, *f.panel, "cupcake_text", {kRight, -228}, {340, 80}, "蛋糕还有剩", 44).game_object();

    P::add_close(e, *f.panel).add_click([r] {
        if (r) r->Close();
    });
    return f.root;
}

}  // namespace sk
