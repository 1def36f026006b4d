// The menu's front page: the street, the title board, the cook, and the buttons around them.
#include "content/menu/parts.h"
#include "content/menu/style.h"
#include "core/PlayOnShow.h"
#include "fx/SoundManager.h"
#include "menu/Eyes.h"
#include "menu/MenuBalances.h"
#include "menu/MenuManager.h"
#include "platform/animator.h"

namespace sk::menu_parts {

namespace {

using namespace menu_style;

// A round button with a caption plate under it.
Button& labelled_button(Engine& e, std::string_view name, GameObject& parent, Vec2 pos, std::string_view icon,
                        std::string_view caption) {
    // The plate hangs from the button itself and moves with it. Its top edge, at -81, tucks 4
    // under the button's lower edge at -85.
    Button& b = icon_button(e, name, parent, pos, 170, icon);
    GameObject& plate = make_element(e, "Caption", b.game_object(), {0, -112}, {210, 62});
    add_image(plate, "hud/frame");
    text(e, "Text", plate, {0, 2}, {180, 50}, caption, 40, kCream);
    return b;
}

// Both icons lie on the same spot, so one of them should show at a time. The SoundManager sits on
// their common parent and is also handed to the menu.
void build_sound_toggle(Engine& e, GameObject& parent, MenuManager& menu, Vec2 pos) {
    GameObject& toggle = make_element(e, "SoundToggle", parent, pos, {120, 120});
    icon_button(e, "SoundON", toggle, {0, 0}, 120, "menu/icon-sound-on");
    icon_button(e, "SoundOFF", toggle, {0, 0}, 120, "menu/icon-sound-off");
    SoundManager& sound = toggle.add<SoundManager>();
    sound.showButton = true;
    menu.menuSoundButton = &sound;
}

}  // namespace

// Builds the page and wires the buttons that need only the menu. The help and gift buttons get no
// handler here: they are returned for the caller to wire. Handlers hold the menu by reference, so
// it must outlive the page.
FrontPage build_front_page(Engine& e, GameObject& root, MenuManager& menu) {
    GameObject& page = e.create("FrontPage", &root);
    add_image(make_element(e, "Backdrop", page, {0, 0}, {kDesignWidth, kDesignHeight}), "menu/backdrop");

    GameObject& sign = make_element(e, "TitleBoard", page, {250, 300}, {900, 288});
    add_image(sign, "menu/sign");
    text(e, "Title", sign, {0, -6}, {740, 150}, "环球小吃摊", 120, kCream);
    GameObject& plate = make_element(e, "SubtitlePlate", page, {250, 140}, {420, 66});
    add_image(plate, "menu/subtitle-plate");
    text(e, "Subtitle", plate, {0, 2}, {360, 50}, "STALLKEEPER", 40, kGold);

    GameObject& cook = make_element(e, "Cook", page, {-560, -150}, {540, 720});
    add_image(cook, "menu/chef");
    // A full-size picture laid over the cook at the same place and size, so showing it replaces
    // the whole figure without any alignment.
    GameObject& blink = make_element(e, "CookBlink", cook, {0, 0}, {540, 720});
    add_image(blink, "menu/chef-blink");
    blink.set_active(false);
    Eyes& eyes = cook.add<Eyes>();
    eyes.play_eyes = &blink;
    // Starts false together with the hidden overlay; keep the two starting values in step.
    eyes.isEyeOpen = false;

    Button& play = button(e, "PlayButton", page, {250, -10}, {560, 170}, "hud/button-green", "开始游戏", 80);
    auto& pulse = play.game_object().add<Animator>();
    // Unscaled time keeps the pulse going even when game time is slowed or stopped.
    pulse.use_unscaled_time = true;
    pulse.play("pulse");
    play.add_click([&menu] { menu.USLevel(); });

    // The three round buttons stand 230 apart, which leaves 20 between caption plates 210 wide.
    Button& upgrades = labelled_button(e, "UpgradesButton", page, {20, -220}, "hud/icon-upgrade", "升级");
    upgrades.add_click([&menu] { menu.Upgrades(); });
    Button& achievements = labelled_button(e, "AchievementsButton", page, {250, -220}, "hud/icon-trophy", "成就");
    achievements.add_click([&menu] { menu.loader2f(); });
    // Centred at 62, 62 and 68 wide, the badge reaches 96 and so sticks out 11 past the button's
    // corner at 85.
    GameObject& hint = make_element(e, "AchievementHint", achievements.game_object(), {62, 62}, {68, 68});
    add_image(hint, "menu/badge");
    hint.add<Animator>();
    hint.add<PlayOnShow>().clip = "pulse";  // each time it shows again
    // Hidden until there is something to claim attention; the menu gets the pointer and can show
    // it.
    hint.set_active(false);
    menu.achievment_hint = &hint;
    Button& gifts = labelled_button(e, "GiftsButton", page, {480, -220}, "menu/icon-gift", "每日礼物");
    // The same kind of badge, but this one is returned to the caller instead of being given to the
    // menu.
    GameObject& new_day = make_element(e, "GiftHint", gifts.game_object(), {62, 62}, {68, 68});
    add_image(new_day, "menu/badge");
    new_day.add<Animator>();
    new_day.add<PlayOnShow>().clip = "pulse";
    new_day.set_active(false);

    auto& balances = page.add<MenuBalances>();
    balances.goldText = &balance(e, "Golds", page, {-770, 478}, "hud/gold-bar");
    balances.coinsText = &balance(e, "Coins", page, {-440, 478}, "hud/coin");

    Button& settings = icon_button(e, "SettingsButton", page, {420, 470}, 120, "menu/icon-settings");
    // Opens under the page's parent, as a sibling of the page, so hiding the page would not hide
    // the settings with it.
    settings.add_click([&page] { page.engine().instantiate("SettingsPanel", page.parent()); });
    Button& help = icon_button(e, "HelpButton", page, {560, 470}, 120, "menu/icon-help");
    build_sound_toggle(e, page, menu, {700, 470});
    Button& exit = icon_button(e, "ExitButton", page, {840, 470}, 120, "menu/icon-exit");
    exit.add_click([&menu] { menu.Exitpanel(); });

    // The order is what ties these to the FrontPage fields: help button, cook, gifts button, gift
    // badge. Several are plain object pointers, so swapping two could still compile.
    return {&help.game_object(), &cook, &gifts, &new_day};
}

}  // namespace sk::menu_parts
