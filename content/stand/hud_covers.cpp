// The panels that cover the whole play: pause, the loading bars (to the menu, to the
// achievements) and the white flash of a panel opening.
#include "content/stand/hud_parts.h"
#include "content/us/layout.h"
#include "core/BackKey.h"
#include "core/LoadingBar.h"
#include "core/UIManager.h"
#include "fx/SoundManager.h"
#include "menu/Pause.h"
#include "platform/engine.h"

namespace sk::stand_hud {

namespace pic = stand_layout::pic;

namespace {

GameObject& make_loading_screen(Engine& e, std::string_view name, GameObject& parent, float fillPerFrame,
                                LoadingBar** barOut) {
    GameObject& screen = make_cover(e, name, parent, rgb(0x3B1E17, 0.93f));
    GameObject& back = make_element(e, "BarBack", screen, {0, -60}, {820, 70});
    add_image(back, pic::kBarBack);
    GameObject& fill = make_element(e, "Bar", back, {0, 0}, {790, 44});
    Image& bar = add_image(fill, pic::kBarFill);
    bar.fill = FillMethod::Horizontal;
    GameObject& title = make_element(e, "Title", screen, {0, 70}, {800, 90});
    add_fitting_label(e, title, "加载中…", "加载中…", 64, kCream);
    GameObject& hint = make_element(e, "Hint", screen, {0, -170}, {1200, 70});
    auto& loading = screen.add<LoadingBar>();
    loading.bar = &bar;
    loading.hint = &add_fitting_label(e, hint, "当收音机打开时，顾客等待的时间更长", "", 46, kGoldText);
    loading.fillPerFrame = fillPerFrame;
    screen.set_active(false);
    if (barOut) *barOut = &loading;
    return screen;
}

// The level's sound toggle: one button shows while sound plays (pressing it mutes), the other
// while muted.
void build_sound_toggle(Engine& e, GameObject& parent, Vec2 pos) {
    GameObject& toggle = make_element(e, "SoundToggle", parent, pos, {110, 110});
    for (const auto& [name, icon] : {std::pair{"SoundON", "menu/icon-sound-on"}, std::pair{"SoundOFF", "menu/icon-sound-off"}}) {
        Button& b = make_caption_button(e, name, toggle, {0, 0}, {110, 110}, pic::kButtonRound, "", 0);
        add_image(make_element(e, "Icon", b.game_object(), {0, 2}, {62, 62}), icon);
    }
    toggle.add<SoundManager>().showButton = true;
}

}  // namespace

void build_covering_panels(Engine& e, StandHud& hud) {
    UIManager& ui = *hud.ui;
    Ref<UIManager> link = &ui;

    // Pause: the day stands still until the player goes on, starts again or leaves for the menu.
    GameObject& pause = make_cover(e, "PausePanel", *hud.canvas, kDim);
    GameObject& panel = make_element(e, "Panel", pause, {0, 0}, {720, 760});
    add_image(panel, pic::kPanel);
    // The title rides on a ribbon across the panel's top edge, as the menu's panels have it.
    GameObject& heading = make_element(e, "Heading", panel, {0, 340}, {540, 150});
    add_image(heading, pic::kBanner);
    GameObject& title = make_element(e, "Title", heading, {0, 6}, {380, 92});
    add_fitting_label(e, title, "暂停", "暂停", 68, kCream);
    Button& resume = make_caption_button(e, "ResumeButton", panel, {0, 150}, {380, 116}, pic::kButtonGreen, "继续", 54);
    resume.add_click([link] {
        if (link) link->Resume();
    });
    resume.game_object().add<BackKeyButton>();  // on the pause panel the back key goes on with the day
    Button& restart =
        make_caption_button(e, "RestartButton", panel, {0, 20}, {380, 116}, pic::kButtonOrange, "重新开始", 54);
    restart.add_click([link] {
        if (link) link->Restart();
    });
    // A country chosen here takes the player to its level panel in the menu.
    Pause& countries_opener = pause.add<Pause>();
    Button& countries =
        make_caption_button(e, "CountriesButton", panel, {0, -110}, {380, 116}, pic::kButtonOrange, "选择国家", 54);
    countries.add_click([&countries_opener] { countries_opener.MenuPanel(); });
    Button& menu = make_caption_button(e, "MenuButton", panel, {0, -240}, {380, 116}, pic::kButtonOrange, "主菜单", 54);
    menu.add_click([link] {
        if (link) link->MainMenu();
    });
    build_sound_toggle(e, panel, {268, 196});  // in the corner under the ribbon, beside the buttons
    // The settings open over the pause panel; the day stays stopped under both.
    Button& settings =
        make_caption_button(e, "SettingsButton", panel, {-268, 196}, {110, 110}, pic::kButtonRound, "", 0);
    add_image(make_element(e, "Icon", settings.game_object(), {0, 2}, {62, 62}), "menu/icon-settings");
    settings.add_click([canvas = Ref<GameObject>(hud.canvas)] {
        if (canvas) canvas->engine().instantiate("SettingsPanel", canvas.get());
    });
    pause.set_active(false);
    ui.Pausepanel = &pause;
    // The stored choice of sound applies from the first frame of the day.
    hud.canvas->add<SoundManager>();

    ui.loader = &make_loading_screen(e, "Loader", *hud.canvas, 0.009f, nullptr);
    LoadingBar* toAchievements = nullptr;
    ui.loader2 = &make_loading_screen(e, "Loader2", *hud.canvas, 0.015f, &toAchievements);
    toAchievements->onFilled = [link] {
        if (link) link->Achievments();
    };

    // The flash takes no touches: it only whitens the screen for a moment.
    GameObject& fade = make_element(e, "FadePanel", *hud.canvas, {0, 0}, {1920, 1080});
    ui.fadePanelImage = &add_image(fade, "", Rgba{1, 1, 1, 1});
    fade.set_active(false);
    ui.fadePanel = &fade;
}

}  // namespace sk::stand_hud
