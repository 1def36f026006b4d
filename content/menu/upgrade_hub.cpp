// Template "UpgradePanel": the upgrades hub with its balances, the four tabs and the
// introduction shown the first time.
#include "content/menu/parts.h"
#include "content/menu/style.h"
#include "core/BackKey.h"
#include "menu/DecativeUpgradepopup.h"
#include "menu/UpgradePanel.h"
#include "platform/engine.h"

namespace sk::menu_parts {

namespace {

using namespace menu_style;

// Builds the upgrades hub from a table of tabs: each entry gives a tile its icon, its caption and
// the `UpgradePanel` method that a click runs. The balances are handed to the hub as labels for it
// to fill. The introduction is built last, hidden, and the hub gets a pointer to it, so whether it
// is shown is decided there and not here.
struct Tab {
    std::string_view name;
    std::string_view icon;
    std::string_view caption;
    void (UpgradePanel::*open)();
};

// The tiles are laid out from left to right in this order. The width and step in build_upgrade_hub
// are chosen for four of them.
const Tab kTabs[] = {
    {"EquipmentTab", "shop/tab-equipment", "设备", &UpgradePanel::EquipmentPanel},
    {"DecorationTab", "shop/tab-decoration", "装饰", &UpgradePanel::DecorationlPanel},
    {"SpecialTab", "shop/tab-special", "道具", &UpgradePanel::SpecialPanel},
    {"GoldTab", "shop/tab-gold", "免费金币", &UpgradePanel::GoldPanel},
};

void build_introduction(Engine& e, GameObject& root, UpgradePanel& hub) {
    GameObject& intro = cover(e, "Introduction", root);
    // The closer sits on the very object it puts away, so the OK handler's reference to it lasts
    // as long as the button beneath it.
    DecativeUpgradepopup& closer = intro.add<DecativeUpgradepopup>();
    closer.panel = &intro;
    GameObject& body = panel(e, "Panel", intro, {0, 0}, {1100, 620});
    pop_in(body).play_forward();
    ribbon(e, "Heading", body, {0, 290}, {640, 140}, "升级商店");
    const char* lines[] = {"设备：更多烤架、盘子和可乐，招待更多顾客。", "装饰：漂亮的摊位，每份收入都有额外金币。",
                           "道具：铃铛、哨子、收音机、手铐和纸杯蛋糕。", "金币不够？看视频免费领取！"};
    // The lines fall at 150, 65, -20 and -105. The last box ends at -140 and the OK button begins
    // at -174, so a fifth line would run into the button.
    float y = 150;
    for (const char* l : lines) {
        text(e, "Line", body, {0, y}, {960, 70}, l, 44, kInk);
        y -= 85;
    }
    Button& ok = button(e, "OK", body, {0, -230}, {320, 112}, "hud/button-green", "好的", 52);
    ok.add_click([&closer] { closer.Close(); });
    ok.game_object().add<BackKeyButton>();  // the back key puts the introduction away, not the hub
    intro.set_active(false);
    hub.popup_panel = &intro;
}

GameObject* build_upgrade_hub(Engine& e, GameObject* parent) {
    GameObject& root = template_root(e, "UpgradePanel", parent);
    UpgradePanel& hub = root.add<UpgradePanel>();
    cover(e, "Cover", root);
    GameObject& body = panel(e, "Panel", root, {0, -20}, {1480, 820});
    pop_in(body).play_forward();
    ribbon(e, "Heading", body, {0, 380}, {760, 170}, "升级");
    hub.totalGoldText = &balance(e, "Golds", body, {-520, 270}, "hud/gold-bar");
    hub.totalCoinsText = &balance(e, "Coins", body, {520, 270}, "hud/coin");
    close_button(e, "CloseButton", body, {690, 360}).add_click([&hub] { hub.Close(); });

    // The tiles stand at -525, -175, 175 and 525, evenly about the middle. Each is 320 wide, which
    // leaves 30 between neighbours.
    float x = -525;
    for (const Tab& t : kTabs) {
        // The button gets no caption of its own, because the text goes on the plate below the
        // icon.
        Button& b = make_button(e, t.name, body, {x, -60}, {320, 400}, "menu/tile", "", 0);
        add_image(make_element(e, "Icon", b.game_object(), {0, 50}, {220, 220}), t.icon);
        GameObject& plate = make_element(e, "Caption", b.game_object(), {0, -130}, {260, 80});
        add_image(plate, "hud/frame");
        text(e, "Text", plate, {0, 2}, {220, 62}, t.caption, 48, kCream);
        // The method pointer is copied into the handler, so the click does not depend on the
        // loop's variable. An entry without a method would fail here when clicked.
        b.add_click([&hub, open = t.open] { (hub.*open)(); });
        x += 350;
    }
    build_introduction(e, root, hub);
    return &root;
}

}  // namespace

void register_upgrade_hub(Engine& e) { e.register_template("UpgradePanel", build_upgrade_hub); }

}  // namespace sk::menu_parts
