// The menu's popups: the yes/no message popup, the five-line popup, the already-owned notices
// and the insufficient-funds popups that lead to the gold panel.
#include "content/menu/parts.h"
#include "content/menu/style.h"
#include "fx/effects/Setfalse.h"
#include "menu/InsuffcintCoin.h"
#include "menu/PopupPanel.h"
#include "menu/PopupPanel2.h"
#include "platform/engine.h"
#include "platform/tween.h"

namespace sk::menu_parts {

namespace {

using namespace menu_style;

// Messages the menu puts in the popup are written for this box.
constexpr Vec2 kMessageBox{860, 250};
// Sixteen full-width characters at 48 take about 768 units, within the box's 860.
constexpr float kMessagePx = 48;  // a help line of sixteen characters fits on one line

// A green and an orange button side by side.
std::pair<Button*, Button*> two_buttons(Engine& e, GameObject& parent, Vec2 pos, std::string_view left,
                                        std::string_view right) {
    // With centres 380 apart and widths of 320, a gap of 60 stays between the two. The left button
    // is returned first, and callers rely on that order when they unpack the pair.
    Button& a = button(e, "Yes", parent, {pos.x - 190, pos.y}, {320, 112}, "hud/button-green", left, 52);
    Button& b = button(e, "No", parent, {pos.x + 190, pos.y}, {320, 112}, "hud/button-orange", right, 52);
    return {&a, &b};
}

// Builds one popup with two sets of buttons, a yes/no pair and a single OK with a close cross, and
// gives PopupPanel a handle to each set. Both sets stay active here and share the same height,
// where OK would overlap the pair, so only one set may be visible at a time.
GameObject* build_popup_panel(Engine& e, GameObject* parent) {
    GameObject& root = template_root(e, "PopupPanel", parent);
    PopupPanel& popup = root.add<PopupPanel>();
    cover(e, "Cover", root);
    GameObject& body = panel(e, "Panel", root, {0, 0}, {1000, 580});
    // The tween is stored but not started, unlike in the notices below, so PopupPanel decides when
    // it plays.
    popup.myScale = &pop_in(body);
    GameObject& message = make_element(e, "Text", body, {0, 80}, kMessageBox);
    // The message is not known yet, so there is nothing to fit: the label keeps this fixed size,
    // and messages have to suit the box.
    popup.popupText = &add_label(message, "", kMessagePx, kInk);

    GameObject& yes_no = e.create("YesNo", &body);
    yes_no.set_local_position({0, -170, 0});
    auto [yes, no] = two_buttons(e, yes_no, {0, 0}, "确定", "取消");
    yes->add_click([&popup] { popup.Yes(); });
    no->add_click([&popup] { popup.Cross(); });
    // The back key is tied to the refusing button, so pressing it can't count as a yes.
    closes_on_back(*no);
    popup.popupYes = yes;
    popup.popupNo = no;
    popup.yesNoContainer = &yes_no;

    GameObject& cross = e.create("Cross", &body);
    // closes_on_back returns the same button, which lets the click handler be chained on.
    closes_on_back(button(e, "OK", cross, {0, -170}, {320, 112}, "hud/button-green", "好的", 52)).add_click([&popup] {
        popup.Cross();
    });
    close_button(e, "Close", cross, {450, 240}).add_click([&popup] { popup.Cross(); });
    popup.crossButton = &cross;
    return &root;
}

// A notice that an item is owned already; its button closes it for good.
TemplateBuilder owned_notice(std::string_view name, std::string_view message) {
    // The builder runs long after this function returns and holds only views of the name and
    // message. Both must point to text that lives as long as the registration, as the string
    // literals in register_popups do.
    return [name, message](Engine& e, GameObject* parent) -> GameObject* {
        GameObject& root = template_root(e, name, parent);
        Setfalse& closer = root.add<Setfalse>();
        cover(e, "Cover", root);
        GameObject& body = panel(e, "Panel", root, {0, 0}, {900, 500});
        pop_in(body).play_forward();
        text(e, "Text", body, {0, 70}, {760, 200}, message, 60, kInk);
        closes_on_back(button(e, "OK", body, {0, -150}, {320, 112}, "hud/button-green", "好的", 52)).add_click([&closer] {
            closer.Close();
        });
        return &root;
    };
}

// "Not enough": on to the gold panel, or back to the shop.
TemplateBuilder short_of(std::string_view name, std::string_view icon, std::string_view message, std::string_view go) {
    // Holds four views under the same lifetime rule as owned_notice: pass literals, not temporary
    // strings.
    return [name, icon, message, go](Engine& e, GameObject* parent) -> GameObject* {
        GameObject& root = template_root(e, name, parent);
        InsuffcintCoin& popup = root.add<InsuffcintCoin>();
        cover(e, "Cover", root);
        GameObject& body = panel(e, "Panel", root, {0, 0}, {1000, 600});
        pop_in(body).play_forward();
        add_image(make_element(e, "Icon", body, {0, 170}, {150, 150}), icon);
        text(e, "Text", body, {0, 10}, {860, 150}, message, 60, kInk);
        // The green left button leads to the gold panel and the orange right one closes, so the
        // back key is tied to the second.
        auto [get, close] = two_buttons(e, body, {0, -180}, go, "关闭");
        get->add_click([&popup] { popup.Gold(); });
        closes_on_back(*close).add_click([&popup] { popup.Close(); });
        return &root;
    };
}

}  // namespace

// Unlike the templates, this popup is built once with the menu and kept hidden. The caller gets
// the component rather than its object, since that is what it stores.
PopupPanel2& build_popup_panel2(Engine& e, GameObject& root) {
    GameObject& holder = make_element(e, "PopupPanel2", root, {0, 0}, {kDesignWidth, kDesignHeight});
    PopupPanel2& popup = holder.add<PopupPanel2>();
    cover(e, "Cover", holder);
    GameObject& body = panel(e, "Panel", holder, {0, 0}, {1100, 760});
    popup.myScale = &pop_in(body);
    // Pointers to the five separate fields let the loop fill them by index, top line first.
    Ref<Label>* lines[] = {&popup.popupText, &popup.popupText2, &popup.popupText3, &popup.popupText4,
                           &popup.popupText5};
    for (int i = 0; i < 5; ++i) {
        // The lines stand at y = 250, 170, 90, 10 and -70. Each is 70 high in steps of 80, which
        // leaves 10 between neighbours.
        GameObject& line = make_element(e, "Text" + std::to_string(i + 1), body, {0, 250 - 80.0f * i}, {960, 70});
        *lines[i] = &add_label(line, "", 44, kInk);
    }
    GameObject& yes_no = e.create("YesNo", &body);
    yes_no.set_local_position({0, -250, 0});
    auto [yes, no] = two_buttons(e, yes_no, {0, 0}, "确定", "取消");
    yes->add_click([&popup] { popup.Cross(); });
    no->add_click([&popup] { popup.Cross(); });
    closes_on_back(*no);
    popup.popupYes = yes;
    popup.popupNo = no;
    popup.yesNoContainer = &yes_no;
    GameObject& cross = e.create("Cross", &body);
    closes_on_back(button(e, "OK", cross, {0, -250}, {320, 112}, "hud/button-green", "好的", 52)).add_click([&popup] {
        popup.Cross();
    });
    popup.crossButton = &cross;
    // Hidden last, when every handle the component needs is in place.
    holder.set_active(false);
    return popup;
}

void register_popups(Engine& e) {
    // Templates are registered under these strings, so a spelling changed here must change
    // wherever the template is opened.
    e.register_template("PopupPanel", build_popup_panel);
    e.register_template("Already", owned_notice("Already", "你已经拥有这件物品了！"));
    e.register_template("Alreadybell", owned_notice("Alreadybell", "你已经拥有铃铛了！"));
    e.register_template("AlreadyWhistle", owned_notice("AlreadyWhistle", "你已经拥有哨子了！"));
    e.register_template("AlreadyRadiol", owned_notice("AlreadyRadiol", "你已经拥有收音机了！"));
    e.register_template("InsufficinetCoin",
                        short_of("InsufficinetCoin", "hud/coin", "金币不足！\n去赚取更多金币吧。", "获取金币"));
    e.register_template("InsufficinetGold",
                        short_of("InsufficinetGold", "hud/gold-bar", "金条不足！\n去获取更多金条吧。", "获取金条"));
}

}  // namespace sk::menu_parts
