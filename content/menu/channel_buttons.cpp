// The channel buttons: which of them show depends on the store the game was installed from.
#include "content/menu/parts.h"
#include "content/menu/style.h"
#include "fx/effects/Setfalse.h"
#include "host/HostSettings.h"
#include "host/PlatformButtons.h"
#include "menu/GoldPanel.h"
#include "menu/MenuManager.h"
#include "platform/engine.h"

namespace sk::menu_parts {

namespace {

using namespace menu_style;

// A modal notice with a heading, a body and a close button that hides it again.
GameObject& notice_panel(Engine& e, std::string_view name, GameObject& parent, std::string_view heading) {
    // The holder spans the whole design area and carries the cover, so hiding this one object
    // takes the cover, panel and heading away together.
    GameObject& holder = make_element(e, name, parent, {0, 0}, {kDesignWidth, kDesignHeight});
    cover(e, "Cover", holder);
    GameObject& body = panel(e, "Panel", holder, {0, -20}, {1200, 720});
    ribbon(e, "Heading", body, {0, 340}, {700, 150}, heading);
    // The closer sits on the holder, an ancestor of the close button, so the reference kept in the
    // click handler points at a component of the same small tree.
    Setfalse& closer = holder.add<Setfalse>();
    close_button(e, "CloseButton", body, {550, 320}).add_click([&closer] { closer.close2(); });
    holder.set_active(false);
    // Callers get the holder, not the body, and reach the body with find("Panel"), whose result
    // they use without a null check. The name has to stay in step with them.
    return holder;
}

Button& video_button(Engine& e, std::string_view name, GameObject& parent, Vec2 pos, std::string_view picture,
                     std::string_view caption) {
    // The built-in caption stays empty because the text has to clear the icon: the icon ends at x
    // = -130 and the text box starts at -120.
    Button& b = make_button(e, name, parent, pos, {470, 110}, picture, "", 0);
    add_image(make_element(e, "Icon", b.game_object(), {-170, 2}, {80, 80}), "menu/icon-video");
    text(e, "Text", b.game_object(), {40, 4}, {320, 80}, caption, 48, kCream);
    return b;
}

}  // namespace

// Builds each button that some store may want, then hides those that are not the default. Some of
// them share a spot, so the visible set must never hold both of such a pair. The object names
// double as lookup keys in the hiding loop at the end, which would dereference null if a name were
// changed in one place only.
void build_channel_buttons(Engine& e, GameObject& root, MenuManager& menu) {
    GameObject& group = e.create("PlatformButtons", &root);
    button(e, "More", group, {790, -170}, {280, 96}, "hud/button-orange", "更多游戏", 44);
    button(e, "CCTS", group, {790, -280}, {280, 96}, "hud/button-orange", "公告", 44);
    button(e, "PA", group, {790, -390}, {280, 96}, "hud/button-orange", "隐私协议", 44);
    // Takes the same spot as "More", so only one of the two can show at a time.
    button(e, "CC", group, {790, -170}, {280, 96}, "hud/button-orange", "联系客服", 44);

    Button& age = make_button(e, "AgeImage", group, {-870, 330}, {112, 128}, "menu/age-badge", "", 0);
    text(e, "Text", age.game_object(), {0, 6}, {80, 60}, "8+", 48, kCream);

    // The two advert buttons lie on the same spot and differ in picture and caption.
    GameObject& free_gold =
        video_button(e, "FreeGold", group, {250, -450}, "hud/button-orange", "看视频领金条").game_object();
    GameObject& free_gold_hw =
        video_button(e, "FreeGoldHw", group, {250, -450}, "hud/button-green", "免费领取金条").game_object();
    // Both get the same handler, so whichever one shows opens the same gold panel. The engine and
    // the menu are held by reference and must outlive the buttons.
    for (GameObject* ad : {&free_gold, &free_gold_hw})
        ad->get<Button>()->add_click([&e, &menu] {
            if (GameObject* opened = e.instantiate("GoldPanel", &menu.game_object()))
                if (auto* gold = opened->get<GoldPanel>()) gold->closesToFrontPage = true;
        });

    GameObject& care = notice_panel(e, "CCPanel", group, "联系客服");
    text(e, "Text", *care.find("Panel"), {0, -20}, {960, 400},
         "如有任何问题，请发送邮件至\nhelp@stallkeeper.example.org\n我们会尽快回复您！", 48, kInk);

    GameObject& age_panel = notice_panel(e, "AgePanel", group, "温馨提示");
    // The nested calls run from the inside out: Scroll View goes under Panel, Viewport under that,
    // Content under Viewport.
    GameObject& content = e.create("Content", &e.create("Viewport", &e.create("Scroll View", age_panel.find("Panel"))));
    text(e, "Text", content, {0, -30}, {1000, 480}, kDefaultAgeText, 44, kInk);

    // Until the host names its store only the plain advert button shows.
    for (std::string_view hidden : {"More", "CCTS", "PA", "CC", "AgeImage", "FreeGoldHw"})
        group.find(hidden)->set_active(false);
    PlatformButtons& buttons = group.add<PlatformButtons>();
    // Each field receives one of the overlapping pair: here the one left showing, below the one
    // just hidden.
    buttons.ADButton = {&free_gold};
    buttons.ADButton_hw = {&free_gold_hw};
}

}  // namespace sk::menu_parts
