// Template "SpecialPanel": the five special items in a row, each with its picture, price, help
// and buy button; the bell, whistle and radio show a tick once owned.
#include <string>

#include "content/grey_when_locked.h"
#include "content/menu/parts.h"
#include "content/menu/style.h"
#include "menu/SpecialPanel.h"
#include "specials/SpecialPrices.h"
#include "platform/audio_source.h"
#include "platform/engine.h"

namespace sk::menu_parts {

namespace {

using namespace menu_style;

// One row of the shop, described as data. The member pointers say which SpecialPanel fields the
// card fills: gold items set the first four and leave count null, while coin items do the
// opposite. This lets build_card serve both kinds without knowing any item by name.
struct Card {
    std::string_view name;
    std::string_view picture;
    std::string_view caption;
    bool gold;  // priced in gold bars (bought once) or coins (used up)
    std::int32_t price;
    void (SpecialPanel::*buy)();
    std::string_view help;
    Ref<GameObject> SpecialPanel::*tex;  // the one-time items' price, gold icon, tick and button
    Ref<GameObject> SpecialPanel::*goldIcon;
    Ref<GameObject> SpecialPanel::*tick;
    Ref<GameObject> SpecialPanel::*btn;
    Ref<Label> SpecialPanel::*count;  // the used-up items' count
};

// The offers during a day ask the same prices (docs/balance.md). Item numbers are the cards' order.
const Card kCards[] = {
    {"Bell", "US/bell", "铃铛", true, special_prices::kBellGold, &SpecialPanel::Bell, "铃铛：摇一摇，马上来一位新顾客。", &SpecialPanel::bell_tex,
     &SpecialPanel::bell_gold, &SpecialPanel::bell_tick, &SpecialPanel::bell_btn, nullptr},
    {"Whistle", "US/whistle", "哨子", true, special_prices::kWhistleGold, &SpecialPanel::Whistle, "哨子：有人不付钱就走时，它会提醒你。",
     &SpecialPanel::whistle_tex, &SpecialPanel::whistle_gold, &SpecialPanel::whistle_tick, &SpecialPanel::whistle_btn,
     nullptr},
    {"Radio", "US/radio", "收音机", true, special_prices::kRadioGold, &SpecialPanel::Radio, "收音机：音乐响起时，顾客愿意等更久。",
     &SpecialPanel::radio_tex, &SpecialPanel::radio_gold, &SpecialPanel::radio_tick, &SpecialPanel::radio_btn, nullptr},
    {"Handcuffs", "US/handcuffs", "手铐", false, special_prices::kHandcuffCoins, &SpecialPanel::HandCuffs, "手铐：抓住偷硬币的小偷，用一次少一副。",
     nullptr, nullptr, nullptr, nullptr, &SpecialPanel::handcuffCountText},
    {"Cupcake", "US/cupcake", "纸杯蛋糕", false, special_prices::kCupcakeCoins, &SpecialPanel::Cupcake,
     "纸杯蛋糕：送给着急的顾客，耐心马上回满。一次买满三个。", nullptr, nullptr, nullptr, nullptr,
     &SpecialPanel::cupcakeCountText},
};

void build_card(Engine& e, GameObject& body, SpecialPanel& shop, const Card& c, int number, float x) {
    GameObject& card = make_element(e, std::string(c.name) + "Card", body, {x, -40}, {300, 600});
    add_image(card, "menu/tile");
    // The name sits inside the card's rim, the help button beside the picture, clear of the name.
    text(e, "Name", card, {0, 200}, {250, 56}, c.caption, 42, kInk);
    add_image(make_element(e, "Picture", card, {0, 70}, {170, 170}), c.picture);
    Button& help = icon_button(e, "HelpButton", card, {108, 135}, 64, "menu/icon-help");
    help.add_click([&shop, number] { shop.ClickedHelp(number); });

    GameObject& price = make_element(e, "Price", card, {0, -60}, {240, 70});
    add_image(price, "hud/frame");
    GameObject& icon = make_element(e, "Icon", price, {-80, 0}, {64, 64});
    add_image(icon, c.gold ? "hud/gold-bar" : "hud/coin");
    text(e, "Text", price, {30, 2}, {130, 54}, std::to_string(c.price), 44, kCream);
    if (c.tex) {
        shop.*c.tex = &price;
        shop.*c.goldIcon = &icon;
        GameObject& tick = make_element(e, "Tick", card, {0, -60}, {80, 80});
        add_image(tick, "menu/tick");
        tick.set_active(false);
        shop.*c.tick = &tick;
    }
    if (c.count) shop.*c.count = &text(e, "Owned", card, {0, -130}, {240, 50}, "拥有 000", 38, kInk);
    Button& buy = button(e, "BuyButton", card, {0, -220}, {230, 96}, "hud/button-green", "购买", 48);
    buy.add_click([&shop, fn = c.buy] { (shop.*fn)(); });
    if (c.btn) {
        shop.*c.btn = &buy.game_object();
        grey_when_locked(buy);  // owned: the button rests
    } else if (c.count == &SpecialPanel::cupcakeCountText) {
        shop.cupcake_btn = &buy.game_object();
        grey_when_locked(buy);  // three held: the button rests
    }
}

GameObject* build_special_shop(Engine& e, GameObject* parent) {
    GameObject& root = template_root(e, "SpecialPanel", parent);
    SpecialPanel& shop = root.add<SpecialPanel>();
    shop.coinSound = &root.add<AudioSource>("coinAdd");
    // These indexes depend on the order of kCards: moving a card means changing them too. Taking
    // the values from the table keeps the shop's numbers equal to the prices printed on the cards.
    shop.bellValue = kCards[0].price;
    shop.whistleValue = kCards[1].price;
    shop.radioValue = kCards[2].price;
    shop.handcuffValue = kCards[3].price;
    shop.cupcakeValue = kCards[4].price;
    // Filled in card order, Bell at 0 through Cupcake at 4, to agree with the numbers handed out
    // below.
    for (const Card& c : kCards) shop.itemUsage.emplace_back(c.help);
    cover(e, "Cover", root);
    GameObject& body = panel(e, "Panel", root, {0, -20}, {1760, 900});
    pop_in(body).play_forward();
    ribbon(e, "Heading", body, {0, 415}, {760, 160}, "道具");
    shop.totalGoldText = &balance(e, "Golds", body, {-600, 320}, "hud/gold-bar");
    shop.totalCoinsText = &balance(e, "Coins", body, {600, 320}, "hud/coin");
    close_button(e, "CloseButton", body, {820, 390}).add_click([&shop] { shop.Cross(); });
    // Centres run -680, -340, 0, 340 and 680. Cards 300 wide leave gaps of 40, and the outer edges
    // at 830 stay inside the panel's half-width of 880. A sixth card would not fit at this
    // spacing.
    float x = -680;
    int number = 0;
    for (const Card& c : kCards) {
        // number++ passes the value before the increase, so the first card gets 0.
        build_card(e, body, shop, c, number++, x);
        x += 340;
    }
    return &root;
}

}  // namespace

void register_special_shop(Engine& e) { e.register_template("SpecialPanel", build_special_shop); }

}  // namespace sk::menu_parts
