#pragma once

namespace sk {

class Engine;

// "MenuScene": the front page, the country and level choice, the loading screens and popups.
void build_menu_scene(Engine& e);
// Registers the menu scene as scene 0 and the templates it opens.
void register_menu_content(Engine& e);

}  // namespace sk
