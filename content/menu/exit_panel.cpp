// Template "ExitPanel": the confirmation before the game closes.
#include "content/menu/parts.h"
#include "content/menu/style.h"
#include "menu/ExitPanel.h"
#include "menu/MenuManager.h"
#include "platform/engine.h"

namespace sk::menu_parts {

namespace {

using namespace menu_style;

// Builds a small dialog with one button that quits and one that returns to the game, the second
// also being what the back key presses. Quitting goes first to the MenuManager, if there is one,
// and then to the panel's own EXIT.
GameObject* build_exit_panel(Engine& e, GameObject* parent) {
    GameObject& root = template_root(e, "ExitPanel", parent);
    ExitPanel& exit = root.add<ExitPanel>();
    cover(e, "Cover", root);
    GameObject& body = panel(e, "Panel", root, {0, 0}, {1000, 540});
    pop_in(body).play_forward();
    ribbon(e, "Heading", body, {0, 250}, {640, 150}, "退出游戏");
    text(e, "Text", body, {0, 40}, {820, 150}, "确定要退出游戏吗？", 64, kInk);
    Button& quit = button(e, "Quit", body, {-190, -150}, {320, 112}, "hud/button-orange", "退出", 52);
    quit.add_click([&exit] {
        // The manager is looked up at the click and not when the panel is built, so none has to
        // exist before then. Without one GameExit is skipped, but EXIT still runs.
        if (MenuManager* menu = MenuManager::_instance.get()) menu->GameExit();
        exit.EXIT();
    });
    Button& stay = button(e, "Stay", body, {190, -150}, {320, 112}, "hud/button-green", "继续游戏", 52);
    stay.add_click([&exit] { exit.Not_Exit(); });
    closes_on_back(stay);  // on the exit panel the back key stays in the game
    return &root;
}

}  // namespace

void register_exit_panel(Engine& e) { e.register_template("ExitPanel", build_exit_panel); }

}  // namespace sk::menu_parts
