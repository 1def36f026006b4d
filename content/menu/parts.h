#pragma once
// The pieces of the menu scene, one file each: the front page, the level panel, the loading
// screens, the help panel and the channel buttons; and the templates the menu opens.
#include "content/canvas.h"

namespace sk {

class DailyPanel;
class MenuManager;
class PopupPanel2;

namespace menu_parts {

struct FrontPage {
    GameObject* help_button = nullptr;
    GameObject* cook = nullptr;
    Button* gifts_button = nullptr;
    GameObject* gifts_hint = nullptr;  // the new-day marker on the gifts button
};
// Backdrop, title, the cook and his blink, the play, shop, achievements, gifts, help, sound and
// exit buttons, the balances and the achievements marker.
FrontPage build_front_page(Engine& e, GameObject& root, MenuManager& menu);
// The country's ten level buttons (hidden until a country is chosen).
GameObject& build_level_panel(Engine& e, GameObject& root, MenuManager& menu);
// The level-start loading screen: a canvas of its own over everything, hidden.
GameObject& build_loading_screen(Engine& e);
// The short bar before the achievements panel, hidden.
GameObject& build_achievements_bar(Engine& e, GameObject& root);
// The animated help panel, hidden; its opener is the help button.
void build_help_panel(Engine& e, GameObject& root, GameObject& help_button, GameObject& cook);
// More games, the store's notice, privacy, customer care, the age badge and panel, adverts.
void build_channel_buttons(Engine& e, GameObject& root, MenuManager& menu);
// The five-line popup, hidden.
PopupPanel2& build_popup_panel2(Engine& e, GameObject& root);
// The daily gifts panel (hidden) and its controller, which counts the day when the menu starts;
// `hint` is its new-day marker.
DailyPanel& build_daily_panel(Engine& e, GameObject& root, GameObject& hint);

// Templates.
void register_env_panel(Engine& e);
void register_popups(Engine& e);
void register_exit_panel(Engine& e);
void register_achievements_panel(Engine& e);
void register_upgrade_hub(Engine& e);
void register_equipment_shop(Engine& e);
void register_decoration_shop(Engine& e);
void register_special_shop(Engine& e);
void register_gold_panel(Engine& e);
void register_settings_panel(Engine& e);

}  // namespace menu_parts
}  // namespace sk
