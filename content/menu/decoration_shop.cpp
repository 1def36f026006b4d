// Template "DecorationPanel": two pages of slot tiles (the US and China, then Italy and
// Australia), each tile with the design looked at, its four designs, and the buy or choose button.
#include <string>

#include "content/menu/decoration_items.h"
#include "content/menu/parts.h"
#include "content/menu/style.h"
#include "menu/DecorationItems.h"
#include "menu/DecorationPanel.h"
#include "platform/audio_source.h"
#include "platform/engine.h"

namespace sk::menu_parts {

namespace {

using namespace menu_style;

// Builds the decoration shop as a tree of objects and fills the components that run it.
// build_decoration_shop takes the slots in table order and deals them out to pages, and build_tile
// turns each slot into a tile whose DecorationItems holds the slot's pictures and prices. The
// click handlers only forward to DecorationItems or DecorationPanel, so those two must have the
// pointers stored here before they can change what is shown. The handlers hold the components by
// reference, so a component has to live as long as its buttons do.
constexpr Vec2 kTileSize{780, 380};
// Tied to the two rows of two laid out in the page loop: a fifth tile (k = 4) would land on the
// same spot as the third (k = 2).
constexpr int kSlotsPerPage = 4;

// The lock over a closed country's slot, by slot key.
Ref<GameObject>* lock_of(DecorationPanel& panel, std::string_view key) {
    if (key == "China_TableCover") return &panel.China_tablecover_lock;
    if (key == "China_TableTop") return &panel.China_tabletop_lock;
    if (key == "Italy_TableCover") return &panel.Italy_tablecover_lock;
    if (key == "Italy_TableTop") return &panel.Italy_tabletop_lock;
    if (key == "Aus_TableCover") return &panel.Aus_tablecover_lock;
    if (key == "Aus_TableTop") return &panel.Aus_tabletop_lock;
    // The US slots end here, and build_tile then puts no cover on them. A new slot whose key is
    // not listed above would be built without a lock in the same way.
    return nullptr;
}

// The buy and choose buttons get the same place and size, so one should show at a time. Neither is
// hidden here; item receives both objects to switch between them.
void build_price_button(Engine& e, GameObject& tile, DecorationItems& item) {
    Button& buy = make_button(e, "BuyButton", tile, {235, -125}, {260, 104}, "hud/button-green", "", 0);
    GameObject& b = buy.game_object();
    add_image(make_element(e, "CoinIcon", b, {-100, 4}, {48, 48}), "hud/coin");
    // Five digits are a sample that leaves room in the label; the dearest design in the slot table
    // costs 2500 coins.
    item.priceCoinText = &text(e, "Coins", b, {-30, 4}, {96, 56}, "88888", 44, kCream);
    GameObject& gold = make_element(e, "Gold", b, {68, 4}, {120, 60});
    add_image(make_element(e, "GoldIcon", gold, {-28, 0}, {48, 48}), "hud/gold-bar");
    item.priceGoldText = &text(e, "Count", gold, {28, 0}, {52, 56}, "88", 44, kCream);
    // The group of icon and count is handed over, not just the number, so both can be shown or
    // hidden as one. Designs 0 and 1 cost no gold in any slot.
    item.priceGold = &gold;
    item.priceButton = &b;
    buy.add_click([&item] { item.PurchaseItem(); });

    Button& choose = make_button(e, "ChooseButton", tile, {235, -125}, {260, 104}, "hud/button-orange", "", 0);
    item.selectedButtonText = &text(e, "Text", choose.game_object(), {0, 4}, {230, 70}, DecorationItems::kChosen, 52,
                                    kCream);
    item.selectButton = &choose.game_object();
    choose.add_click([&item] { item.SelectItem(); });
}

// Fills the item with the slot's data first, then builds the controls that point back to it. The
// string views of the slot are copied into strings the component owns.
void build_tile(Engine& e, GameObject& page, DecorationPanel& panel, GameObject& panelObject, const DecorationSlot& s,
                Vec2 at) {
    GameObject& tile = make_element(e, std::string(s.key), page, at, kTileSize);
    add_image(tile, "shop/details");
    DecorationItems& item = tile.add<DecorationItems>();
    // This is the template's root, not the page the tile sits on.
    item.myParent = &panelObject;
    item.myName = std::string(s.key);
    // The index d ties picture, name and both prices together, so all the arrays must keep one
    // order. For China_TableTop, d = 2 gives China/a-3 at 800 coins and 2 gold bars.
    for (std::size_t d = 0; d < 4; ++d) {
        item.elementsToShow[d] = std::string(s.designs[d]);
        item.elementsName[d] = std::string(s.designs[d]);
        item.elementsCoinPrice[d] = s.coins[d];
        item.elementsGoldPrice[d] = s.gold[d];
    }
    text(e, "Title", tile, {-120, 145}, {480, 64}, s.caption, 44, kInk, TextAlign::Left);
    item.rankText = &text(e, "Rank", tile, {285, 145}, {150, 56}, "等级 4", 40, kRed);

    // A cover's picture is about twice as tall as a top's at the same width, so the box follows
    // the kind of slot.
    const Vec2 big = s.cover ? Vec2{700, 136} : Vec2{700, 70};
    GameObject& look = make_element(e, "Design", tile, {0, 45}, big);
    item.myImage = &add_image(look, s.designs[0]);

    GameObject& mark = make_element(e, "Looked", tile, {0, 0}, {124, 78});
    add_image(mark, "shop/thumb-selected");
    for (int d = 0; d < 4; ++d) {
        // Inside the tile's rim, clear of the buy button.
        const Vec2 p{-300.0f + 112.0f * static_cast<float>(d), -125};
        // The centres run -300, -188, -76 and 36. The last thumbnail ends at 36 + 52 = 88 and the
        // 124 wide mark around it at 98, while the buy button begins at 235 - 130 = 105.
        Button& thumb = make_button(e, "Design" + std::to_string(d), tile, p, {104, 58}, s.designs[d], "", 0);
        item.thumbnails[static_cast<std::size_t>(d)] = &thumb.game_object();
        // d is captured by value because the loop goes on changing it; each thumbnail must keep
        // its own number.
        thumb.add_click([&item, d] { item.SelectImage(d); });
        GameObject& tick = make_element(e, "Owned", thumb.game_object(), {46, 22}, {38, 38});
        add_image(tick, "menu/tick");
        item.ownedTicks[static_cast<std::size_t>(d)] = &tick;
    }
    // The mark was made before the thumbnails, so it is moved to the end to lie over them. The
    // price buttons and the lock are made afterwards and still come after it.
    mark.set_as_last_sibling();
    item.thumbnailMark = &mark;
    build_price_button(e, tile, item);

    // The pointer leads to a field of the panel itself, so storing the cover through it is what
    // tells the panel about this lock.
    if (Ref<GameObject>* lock = lock_of(panel, s.key)) {
        // The lock takes the touches: a closed country's designs are not for sale.
        GameObject& cover_ = make_element(e, "Lock", tile, {0, 0}, kTileSize);
        add_image(cover_, "shop/slot-locked");
        cover_.get<RectTransform>()->raycast_target = true;
        text(e, "Title", cover_, {0, 120}, {600, 64}, s.caption, 44, kCream);
        add_image(make_element(e, "Padlock", cover_, {0, -10}, {100, 110}), "US/lock");
        text(e, "Closed", cover_, {0, -120}, {600, 56}, "开放这个国家后可购买", 40, kCream);
        *lock = &cover_;
    }
}

// The panel component has to exist before the tiles, since build_tile writes the locks into it.
// The root is also passed down as each tile's myParent.
GameObject* build_decoration_shop(Engine& e, GameObject* parent) {
    GameObject& root = template_root(e, "DecorationPanel", parent);
    DecorationPanel& panel = root.add<DecorationPanel>();
    panel.coinSound = &root.add<AudioSource>("coinAdd");
    cover(e, "Cover", root);
    GameObject& body = menu_style::panel(e, "Panel", root, {0, -20}, {1800, 980});
    pop_in(body).play_forward();
    ribbon(e, "Heading", body, {0, 455}, {760, 160}, "装饰");
    panel.totalGoldText = &balance(e, "Golds", body, {-620, 360}, "hud/gold-bar");
    panel.totalCoinsText = &balance(e, "Coins", body, {620, 360}, "hud/coin");
    close_button(e, "CloseButton", body, {840, 430}).add_click([&panel] { panel.Close(); });
    text(e, "Hint", body, {0, 352}, {860, 48}, "漂亮的摊位让每份收入都多一些金币", 36, kInk);

    const auto slots = decoration_slots();
    // Division rounded up: 8 slots give (8 + 3) / 4 = 2 pages, and a ninth would give a third page
    // with one tile.
    const int pages = static_cast<int>((slots.size() + kSlotsPerPage - 1) / kSlotsPerPage);
    panel.noOfPanels = pages;
    panel.panels.emplace_back();  // pages count from 1
    for (int p = 0; p < pages; ++p) {
        GameObject& page = make_element(e, "Page" + std::to_string(p + 1), body, {0, -80}, {1800, 820});
        panel.panels.emplace_back(&page);
        for (int k = 0; k < kSlotsPerPage; ++k) {
            const std::size_t i = static_cast<std::size_t>(p * kSlotsPerPage + k);
            // The last page may be only partly filled.
            if (i >= slots.size()) break;
            // k runs left to right, then down. As the table lists a country's cover and then its
            // top, each country takes one row of a page.
            const Vec2 at{k % 2 == 0 ? -400.0f : 400.0f, k < 2 ? 195.0f : -200.0f};
            build_tile(e, page, panel, root, slots[i], at);
        }
        // Pages after the first are built in full but hidden, so turning a page only needs to
        // switch objects on and off.
        if (p > 0) page.set_active(false);
    }
    Button& left = make_button(e, "LeftArrow", body, {-850, -70}, {90, 150}, "shop/arrow-left", "", 0);
    left.add_click([&panel] { panel.MoveLeft(); });
    left.game_object().set_active(false);  // the first page is shown
    Button& right = make_button(e, "RightArrow", body, {850, -70}, {90, 150}, "shop/arrow-right", "", 0);
    right.add_click([&panel] { panel.MoveRight(); });
    panel.leftArrow = &left.game_object();
    panel.rightArrow = &right.game_object();
    GameObject& pageNo = make_element(e, "PageNumber", body, {850, 70}, {100, 60});
    add_image(pageNo, "hud/frame");
    panel.pageText = &text(e, "Text", pageNo, {0, 2}, {80, 48}, "1/2", 40, kCream);
    return &root;
}

}  // namespace

// Only the builder is handed over here, under the name by which the template is asked for.
void register_decoration_shop(Engine& e) { e.register_template("DecorationPanel", build_decoration_shop); }

}  // namespace sk::menu_parts
