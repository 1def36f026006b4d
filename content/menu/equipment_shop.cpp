// Template "EquipmentUpdrade": the equipment of the four stands in four columns on the left, the
// item shown with its next level, capacity, prices, buy and help buttons on the right.
#include <string>

#include "content/menu/equipment_items.h"
#include "content/menu/parts.h"
#include "content/menu/style.h"
#include "menu/EquimentShowInfo.h"
#include "menu/EquipmentPanel.h"
#include "menu/EquipmentShopItems.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/engine.h"

namespace sk::menu_parts {

namespace {

using namespace menu_style;

// One stand's column in the shop: which items it collects, its heading, and where its tiles' locks
// are stored.
struct Column {
    std::string_view country;
    std::string_view caption;
    // A pointer to the panel's array of four locks, filled by row. A stand with locks can
    // therefore have at most four items.
    std::array<Ref<GameObject>, 4> EquipmentPanel::*locks;  // none for the US
};

const Column kColumns[] = {
    {"US", "美国", nullptr},
    {"China", "中国", &EquipmentPanel::China_},
    {"Italy", "意大利", &EquipmentPanel::Italy_},
    {"Aus", "澳大利亚", &EquipmentPanel::Aus_},
};

// Columns fall at -700, -475, -250 and -25. With tiles 200 wide the last one ends at 75, clear of
// the details box that starts at 120.
constexpr float kColumnX0 = -700, kColumnStep = 225;
// Rows fall at 190, 16, -158 and -332, so the last tile ends at -412.
constexpr float kRowY0 = 190, kRowStep = -174;  // the fourth row clear of the panel's rim
constexpr Vec2 kTileSize{200, 160};

// The longest of the texts a label will show, so that its font fits them all.
std::string_view longest(std::string_view EquipmentItem::*field) {
    // Length is counted in bytes, not in drawn width. In UTF-8 a Chinese character takes three, so
    // three of them (9) beat eight Latin letters (8). On a tie the earlier item stays.
    std::string_view out;
    for (const EquipmentItem& item : equipment_items())
        if ((item.*field).size() > out.size()) out = item.*field;
    return out;
}

std::string_view longest_capacity() {
    std::string_view out;
    for (const EquipmentItem& item : equipment_items())
        for (std::string_view c : item.capacity)
            if (c.size() > out.size()) out = c;
    return out;
}

// Picture "us-grill" at level 1 gives "shop/us-grill-1".
std::string picture(const EquipmentItem& item, int level) {
    return "shop/" + std::string(item.picture) + "-" + std::to_string(level);
}

// Builds one tile: its look, the shop data behind it, its pips and, when lock is given, the cover
// of a closed country. The address of that cover is written back through lock.
void build_tile(Engine& e, GameObject& grid, EquipmentPanel& panel, const EquipmentItem& item, Vec2 at,
                Ref<GameObject>* lock) {
    Button& b = make_button(e, std::string(item.myName) + "Tile", grid, at, kTileSize, "menu/tile", "", 0);
    GameObject& tile = b.game_object();
    // The fridge's tile shows the fridge itself: its starting picture is the empty spot.
    const bool once = item.equ_number == EquipmentShopItems::kFridgeNumber;
    add_image(make_element(e, "Icon", tile, {0, 18}, {150, 110}), picture(item, once ? 1 : 0));
    EquipmentShopItems& shop = tile.add<EquipmentShopItems>();
    shop.myName = std::string(item.myName);
    shop.displayName = std::string(item.displayName);
    shop.equ_number = item.equ_number;
    shop.equipmentPanel = &panel;
    // Entry i is the picture of level i + 1, in step with the coins and gold below, whose entry i
    // is the price of going from level i to i + 1. The capacities differ: they are indexed by the
    // level itself.
    shop.upgradeImages = {picture(item, 1), picture(item, 2)};
    shop.coinsToUpgradeLevel = item.coins;
    shop.goldToUpgradeLevel = item.gold;
    for (std::size_t i = 0; i < 3; ++i) shop.upgradeValues[i] = std::string(item.capacity[i]);
    // One pip a level; the fridge has one level to buy, so it shows one pip.
    for (int level = once ? 1 : 0; level < 3; ++level) {
        // Three pips stand at -44, 0 and 44. The fridge's single pip is centred.
        const Vec2 p{once ? 0.0f : static_cast<float>(level - 1) * 44, -58};
        const std::string n = std::to_string(level);
        add_image(make_element(e, "PipBack" + n, tile, p, {34, 34}), "shop/pip-empty");
        GameObject& pip = make_element(e, "Pip" + n, tile, p, {34, 34});
        add_image(pip, "shop/pip");
        // The index is the level, so the fridge fills entry 1 only and leaves entries 0 and 2 as
        // they were.
        shop.upgradeNoImages[static_cast<std::size_t>(level)] = &pip;
        if (once) break;
    }
    b.add_click([&shop] { shop.OnClickToShow(); });
    // Null means the stand has no lock, as for the US, and the tile is finished.
    if (!lock) return;
    // The lock takes the touches: a closed country's tiles cannot be chosen.
    GameObject& cover_ = make_element(e, "Lock", tile, {0, 0}, kTileSize);
    // The cover is added after the icon and pips and has the full tile size, so it lies over them.
    // The trailing underscore keeps the name apart from the cover() helper.
    add_image(cover_, "menu/tile-cover");
    cover_.get<RectTransform>()->raycast_target = true;
    add_image(make_element(e, "Padlock", cover_, {0, 6}, {70, 77}), "US/lock");
    *lock = &cover_;
}

// Lays out the right-hand side and hands its labels and pictures to the panel, which fills them
// for the item chosen. The texts given here are placeholders that set the font size.
void build_details(Engine& e, GameObject& body, EquipmentPanel& panel, EquimentShowInfo& info) {
    GameObject& box = make_element(e, "Details", body, {470, -85}, {700, 680});
    add_image(box, "shop/details");
    panel.itemTitle = &text(e, "Title", box, {0, 280}, {560, 80}, longest(&EquipmentItem::displayName), 60, kInk);
    GameObject& pic = make_element(e, "Next", box, {0, 112}, {420, 260});
    panel.upgradeImage = &add_image(pic, "shop/us-grill-1");
    panel.nextCaption = &text(e, "NextCaption", box, {-240, 220}, {150, 50}, "升级后", 36, kRed);
    panel.upgradeValueText = &text(e, "Capacity", box, {0, -58}, {640, 70}, longest_capacity(), 42, kInk);

    GameObject& prices = make_element(e, "Prices", box, {0, -148}, {640, 90});
    panel.prices = &prices;
    add_image(make_element(e, "CoinIcon", prices, {-250, 0}, {80, 80}), "hud/coin");
    // Five digits are the widest coin price the font is fitted for, and three the widest gold
    // price below.
    panel.coinsText = &text(e, "Coins", prices, {-120, 0}, {170, 70}, "00000", 52, kInk);
    // Icon and count share this parent, so the gold part can be switched as one for items that
    // cost coins only.
    GameObject& gold = make_element(e, "Gold", prices, {150, 0}, {300, 90});
    add_image(make_element(e, "GoldIcon", gold, {-60, 0}, {80, 80}), "hud/gold-bar");
    panel.goldText = &text(e, "Count", gold, {50, 0}, {120, 70}, "000", 52, kInk);
    panel.goldObject = &gold;

    Button& buy = button(e, "BuyButton", box, {-40, -252}, {340, 120}, "hud/button-green", "购买", 60);
    panel.purchaseButton = &buy.game_object();
    Button& help = icon_button(e, "HelpButton", box, {250, -252}, 110, "menu/icon-help");
    auto& pulse = help.game_object().add<Animator>();
    pulse.use_unscaled_time = true;
    panel.help_bttn = &help.game_object();
    help.add_click([&info] { info.ClickedHelp(); });
}

// Builds the template in an order that matters: help lines first, then the frame, the tiles, the
// selection mark raised above them, and the details.
GameObject* build_equipment_shop(Engine& e, GameObject* parent) {
    GameObject& root = template_root(e, "EquipmentUpdrade", parent);
    EquipmentPanel& panel = root.add<EquipmentPanel>();
    panel.coinSound = &root.add<AudioSource>("coinAdd");
    EquimentShowInfo& info = root.add<EquimentShowInfo>();
    // Turns the help table on its side: info keeps five parallel lists, list l holding line l of
    // each item, indexed by equ_number.
    for (const EquipmentItem& item : equipment_items()) {
        const auto n = static_cast<std::size_t>(item.equ_number);
        std::vector<std::string>* lines[] = {&info.itemUsage, &info.itemUsage2, &info.itemUsage3, &info.itemUsage4,
                                             &info.itemUsage5};
        for (std::size_t l = 0; l < 5; ++l) {
            // Items may come in any order. If number 7 comes first the lists grow to 8 with empty
            // strings in the gaps, and a repeated number overwrites the earlier lines. Numbers
            // must not be negative, as they are cast to an index.
            if (lines[l]->size() <= n) lines[l]->resize(n + 1);
            (*lines[l])[n] = std::string(item.help[l]);
        }
    }
    cover(e, "Cover", root);
    GameObject& body = menu_style::panel(e, "Panel", root, {0, -20}, {1800, 980});
    pop_in(body).play_forward();
    ribbon(e, "Heading", body, {0, 455}, {760, 160}, "设备升级");
    panel.totalGoldText = &balance(e, "Golds", body, {280, 345}, "hud/gold-bar");
    panel.totalCoinsText = &balance(e, "Coins", body, {620, 345}, "hud/coin");
    close_button(e, "CloseButton", body, {840, 430}).add_click([&panel] { panel.Close(); });

    GameObject& grid = make_element(e, "Items", body, {0, 0}, {1800, 980});
    // The mark reaches 92 above and below its tile's centre, and the next row's tile begins at 94,
    // so it frames one tile without touching its neighbour.
    GameObject& mark = make_element(e, "Selection", grid, {0, 0}, {kTileSize.x + 24, kTileSize.y + 24});
    add_image(mark, "shop/tile-selected");
    mark.set_active(false);
    panel.selectionMark = &mark;
    for (std::size_t c = 0; c < std::size(kColumns); ++c) {
        const Column& col = kColumns[c];
        const float x = kColumnX0 + kColumnStep * static_cast<float>(c);
        GameObject& head = make_element(e, std::string(col.country) + "Heading", grid, {x, 330}, {210, 70});
        add_image(head, "hud/frame");
        text(e, "Text", head, {0, 2}, {180, 52}, col.caption, 40, kCream);
        int row = 0;
        for (const EquipmentItem& item : equipment_items()) {
            // The row counts only this country's items, so their order in the table is their order
            // down the column. An item whose country matches no column gets no tile.
            if (item.country != col.country) continue;
            Ref<GameObject>* lock = col.locks ? &(panel.*col.locks)[static_cast<std::size_t>(row)] : nullptr;
            build_tile(e, grid, panel, item, {x, kRowY0 + kRowStep * static_cast<float>(row)}, lock);
            ++row;
        }
    }
    // The mark was created before the tiles, so it is moved behind them in sibling order to be
    // drawn on top.
    mark.set_as_last_sibling();
    build_details(e, body, panel, info);
    return &root;
}

}  // namespace

void register_equipment_shop(Engine& e) { e.register_template("EquipmentUpdrade", build_equipment_shop); }

}  // namespace sk::menu_parts
