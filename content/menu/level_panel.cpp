// The level panel: the chosen country's ten days, each ticked when done, starred when earned,
// glinting, or locked until the day before it is done.
#include <array>

#include "content/menu/parts.h"
#include "content/menu/style.h"
#include "fx/effects/AnimationPlayer.h"
#include "fx/effects/LevelAnimation.h"
#include "menu/LevelPanel.h"
#include "menu/MenuManager.h"
#include "menu/OpenLevel.h"
#include "menu/level_shineeffect.h"
#include "platform/animator.h"

namespace sk::menu_parts {

namespace {

using namespace menu_style;

// One level button; returns its tile (the part that bounces in).
GameObject& level_button(Engine& e, GameObject& parent, int level, Vec2 pos) {
    // Picture and caption are left empty, so this makes little more than the click area. Whatever
    // the player sees is added below, under the tile.
    Button& b = make_button(e, "Level" + std::to_string(level), parent, pos, {200, 200}, "", "", 0);
    GameObject& button = b.game_object();
    button.get<Image>()->color = Rgba{1, 1, 1, 0};  // the tile draws the button
    GameObject& tile = make_element(e, "Tile", button, {0, 0}, {200, 200});
    add_image(tile, "menu/tile");
    // Unscaled time keeps the tile's bounce independent of the game's time scale.
    tile.add<Animator>().use_unscaled_time = true;
    // The day's number in the bold face of the game's other figures.
    text(e, "Number", tile, {0, 6}, {150, 120}, "<b>" + std::to_string(level) + "</b>", 104, kInk);

    GameObject& shine = make_element(e, "Shine", tile, {0, 4}, {184, 176});
    add_image(shine, "menu/shine");
    shine.add<Animator>().play("shine");
    shine.add<level_shineeffect>();

    GameObject& tick = make_element(e, "Tick", tile, {62, -60}, {84, 84});
    add_image(tick, "menu/tick");
    GameObject& star = make_element(e, "Star", tile, {62, 62}, {84, 84});
    add_image(star, "hud/star-full");
    GameObject& lock = make_element(e, "Lock", tile, {0, 0}, {200, 200});
    add_image(lock, "menu/tile-cover");
    add_image(make_element(e, "Padlock", lock, {0, 0}, {100, 110}), "US/lock");

    // OpenLevel is handed the overlays so that it can show this day's state. None of them is
    // hidden here, so tick, star and lock all start out active.
    OpenLevel& open = button.add<OpenLevel>();
    open.myTick = &tick;
    open.myLock = &lock;
    open.myLevel = level;
    open.myStar = &star;
    // The handler keeps a reference to a component on this same button, so neither should outlive
    // the other.
    b.add_click([&open] { open.SelectLevel(); });
    return tile;
}

}  // namespace

GameObject& build_level_panel(Engine& e, GameObject& root, MenuManager& menu) {
    // Comes before any button is built, because level_button plays a clip by name while it builds.
    register_effect_clips();
    GameObject& holder = make_element(e, "LevelPanel", root, {0, 0}, {kDesignWidth, kDesignHeight});
    cover(e, "Cover", holder);
    GameObject& body = panel(e, "Panel", holder, {0, -30}, {1500, 800});
    LevelPanel& levels = holder.add<LevelPanel>();
    levels.countryText = &ribbon(e, "Heading", body, {0, 360}, {800, 170}, "美国");
    text(e, "Choose", body, {0, 256}, {480, 64}, "选择关卡", 52, kInk);
    levels.totalGoldText = &balance(e, "Golds", body, {-500, 264}, "hud/gold-bar");
    levels.totalCoinsText = &balance(e, "Coins", body, {500, 264}, "hud/coin");
    Button& back = close_button(e, "BackButton", body, {700, 350});
    back.add_click([&menu] { menu.LevelPanelCross(); });

    GameObject& grid = e.create("Levels", &body);
    // The offset shifts both rows: their 130 and -150 become 70 and -210 in the panel, clear of
    // the heading and balances above.
    grid.set_local_position({0, -60, 0});
    auto& wave = holder.add<LevelAnimation>();
    // Gathers the ten separate fields so the loop can fill them by index. The order matters: slot
    // i takes the tile of level i + 1.
    const std::array<Ref<GameObject>*, 10> slots = {&wave.level1, &wave.level2, &wave.level3, &wave.level4,
                                                    &wave.level5, &wave.level6, &wave.level7, &wave.level8,
                                                    &wave.level9, &wave.level10};
    for (int i = 0; i < 10; ++i) {
        // Five columns 260 apart, in two rows. For i = 7 the column is 2, so x = -520 + 520 = 0
        // and y = -150: level 8 stands in the middle of the lower row.
        const Vec2 pos{-520.0f + 260.0f * static_cast<float>(i % 5), i < 5 ? 130.0f : -150.0f};
        *slots[static_cast<std::size_t>(i)] = &level_button(e, grid, i + 1, pos);
    }
    // Hidden only once it is fully wired; the caller keeps the returned holder to show it later.
    holder.set_active(false);
    return holder;
}

}  // namespace sk::menu_parts
