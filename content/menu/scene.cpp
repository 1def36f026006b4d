// The menu scene: where play starts and where the player comes back between days.
#include "content/menu/scene.h"

#include "content/menu/parts.h"
#include "fx/SceneMusic.h"
#include "menu/AllScence.h"
#include "menu/DailyPanel.h"
#include "menu/ForExit.h"
#include "menu/MenuManager.h"
#include "menu/PopupPanel2.h"
#include "menu/SettingsPanel.h"
#include "menu/tutorial.h"
#include "platform/engine.h"

namespace sk {

// Builds the menu as one canvas whose root carries the controllers, then hands the pieces that the
// part builders return to the controllers that use them. The order matters: components go on
// first, the front page next, and then the parts that need its help button, cook and gifts marker.
void build_menu_scene(Engine& e) {
    using namespace menu_parts;
    GameObject& root = make_canvas(e, "Menu", 0);
    MenuManager& menu = root.add<MenuManager>();
    // Must come before build_help_panel, which fetches this component from the root and uses it
    // without a test.
    root.add<tutorial>();
    root.add<ForExit>();

    const FrontPage front = build_front_page(e, root, menu);
    build_channel_buttons(e, root, menu);
    build_help_panel(e, root, *front.help_button, *front.cook);
    menu.levelPanel = &build_level_panel(e, root, menu);
    menu.popupPanel2 = &build_popup_panel2(e, root);
    menu.loader2 = &build_achievements_bar(e, root);
    Ref<DailyPanel> daily = &build_daily_panel(e, root, *front.gifts_hint);
    front.gifts_button->add_click([daily] {
        if (daily) daily->OpenPanel();
    });

    GameObject& loading = build_loading_screen(e);
    menu.loader = &loading;
    // The manager and this component share one loading screen, a canvas of its own and not a child
    // of the root.
    root.add<AllScence>().loader = &loading;
    add_scene_music(e);
    // Rebuilt for another language: the player goes on where they chose it.
    if (SettingsPanel::reopenInMenu) {
        // Cleared before the panel opens, so one request reopens it once and the next build of the
        // menu starts without it.
        SettingsPanel::reopenInMenu = false;
        e.instantiate("SettingsPanel", &root);
    }
}

void register_menu_content(Engine& e) {
    e.register_scene(0, "MenuScene", build_menu_scene);
    menu_parts::register_env_panel(e);
    menu_parts::register_popups(e);
    menu_parts::register_exit_panel(e);
    menu_parts::register_achievements_panel(e);
    menu_parts::register_upgrade_hub(e);
    menu_parts::register_equipment_shop(e);
    menu_parts::register_decoration_shop(e);
    menu_parts::register_special_shop(e);
    menu_parts::register_gold_panel(e);
    menu_parts::register_settings_panel(e);
}

}  // namespace sk
