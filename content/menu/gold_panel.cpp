// Template "GoldPanel": coins and gold bars for watched videos.
#include <functional>

#include "content/menu/parts.h"
#include "content/menu/style.h"
#include "menu/GoldPanel.h"
#include "platform/audio_source.h"
#include "platform/engine.h"

namespace sk::menu_parts {

namespace {

using namespace menu_style;

// Builds a panel with two offers that differ only in picture, caption and the GoldPanel method
// their button calls. build_offer makes the card and takes the action as a function, so it needs
// to know nothing of the panel. The captions are plain text and set no amounts.
void build_offer(Engine& e, GameObject& body, std::string_view name, float x, std::string_view picture,
                 std::string_view caption, std::function<void()> watch) {
    // With cards 460 wide at -270 and 270, a gap of 80 is left between them.
    GameObject& card = make_element(e, name, body, {x, -60}, {460, 520});
    add_image(card, "menu/tile");
    add_image(make_element(e, "Picture", card, {0, 90}, {220, 220}), picture);
    text(e, "Text", card, {0, -70}, {400, 70}, caption, 52, kInk);
    Button& b = make_button(e, "WatchButton", card, {0, -180}, {320, 110}, "hud/button-green", "", 0);
    add_image(make_element(e, "Icon", b.game_object(), {-100, 2}, {64, 64}), "menu/icon-video");
    text(e, "Text", b.game_object(), {30, 4}, {180, 70}, "看视频", 50, kCream);
    // watch was passed by value, so it can be moved into the button; it must not be used after
    // this line.
    b.add_click(std::move(watch));
}

GameObject* build_gold_panel(Engine& e, GameObject* parent) {
    GameObject& root = template_root(e, "GoldPanel", parent);
    GoldPanel& gold = root.add<GoldPanel>();
    gold.coinSound = &root.add<AudioSource>("coinAdd");
    cover(e, "Cover", root);
    GameObject& body = panel(e, "Panel", root, {0, -20}, {1240, 860});
    pop_in(body).play_forward();
    ribbon(e, "Heading", body, {0, 395}, {760, 160}, "免费金币");
    gold.totalGoldText = &balance(e, "Golds", body, {-380, 290}, "hud/gold-bar");
    gold.totalCoinsText = &balance(e, "Coins", body, {380, 290}, "hud/coin");
    close_button(e, "CloseButton", body, {590, 370}).add_click([&gold] { gold.Cross(); });
    // The amount in the caption is only shown: Getcoins takes no argument and decides what is
    // given, so the two have to be changed together. The same holds for the gold offer below.
    build_offer(e, body, "CoinsOffer", -270, "hud/coin", "+500 金币", [&gold] { gold.Getcoins(); });
    build_offer(e, body, "GoldOffer", 270, "hud/gold-bar", "+10 金条", [&gold] { gold.Buy10GoldBars(); });
    return &root;
}

}  // namespace

void register_gold_panel(Engine& e) { e.register_template("GoldPanel", build_gold_panel); }

}  // namespace sk::menu_parts
