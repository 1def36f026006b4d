// Template "SettingsPanel": the volumes, the relaxed pace, fullscreen, the language and starting
// over, one row each, in the menu's house look; opened from the menu and from a day's pause panel.
#include "content/menu/parts.h"
#include "content/menu/style.h"
#include "menu/SettingsPanel.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/slider_drag.h"

namespace sk::menu_parts {

namespace {

using namespace menu_style;

// Builds the settings panel from rows of a name and its control, with a confirmation popup for
// starting over. The builder makes the widgets and leaves the decisions to `SettingsPanel`:
// handlers forward clicks and slider values to it, and it receives pointers to the controls it has
// to read or redraw. The handlers hold a plain reference to that component, which sits on the root
// above the controls.
constexpr float kLabelX = -300;  // the rows' names, right-aligned before their controls
// The centre of the sliders. A track 560 wide runs from -110 to 450, and the names, 360 wide
// around -300, end at -120, which leaves 10 between them. Widening either box closes that gap.
constexpr float kControlX = 170;
constexpr Vec2 kTrack{560, 56};

// A row's name at `y`.
void row_name(Engine& e, std::string_view name, GameObject& body, float y, std::string_view caption) {
    text(e, name, body, {kLabelX, y}, {360, 80}, caption, 50, kInk, TextAlign::Right);
}

// Returns the slider without handlers, so the caller has to set on_change and on_release. The fill
// is inset to 536 by 34 inside the track, and the knob, 84 high on a track of 56, stands out 14
// above and below it.
SliderDrag& volume_slider(Engine& e, std::string_view name, GameObject& body, float y) {
    GameObject& track = make_element(e, name, body, {kControlX, y}, kTrack);
    add_image(track, "hud/bar-back");
    GameObject& filled = make_element(e, "Fill", track, {0, 0}, {kTrack.x - 24, kTrack.y - 22});
    Image& fill = add_image(filled, "hud/bar-fill");
    fill.fill = FillMethod::Horizontal;
    GameObject& knob = make_element(e, "Knob", track, {0, 0}, {84, 84});
    add_image(knob, "hud/button-round");
    auto& slider = track.add<SliderDrag>();
    slider.fill = &fill;
    slider.knob = &knob;
    return slider;
}

// Every switch is built green with the caption for "on", whatever the setting is. The caller
// passes the button to `SettingsPanel`, which needs it to show the real state. Centred at 20 and
// 220 wide, it ends at 130, clear of the hints that start at 170.
Button& switch_button(Engine& e, std::string_view name, GameObject& body, float y) {
    return button(e, name, body, {kControlX - 150, y}, {220, 96}, "hud/button-green", "开", 48);
}

// Hung on the root and not on the panel's body, with a cover of the full design size, so the
// settings beneath cannot be pressed while the question is open.
void build_start_over_popup(Engine& e, GameObject& root, SettingsPanel& settings) {
    GameObject& popup = make_element(e, "StartOverPopup", root, {0, 0}, {kDesignWidth, kDesignHeight});
    cover(e, "Cover", popup);
    GameObject& body = panel(e, "Panel", popup, {0, 0}, {1060, 560});
    ribbon(e, "Heading", body, {0, 265}, {640, 150}, "从头开始");
    GameObject& message = make_element(e, "Message", body, {0, 50}, {900, 200});
    // Built empty and handed over below: the wording of the question is not set in this builder.
    Label& question = add_label(message, "", 46, kInk);
    settings.startOverMessage = &question;
    Button& yes = button(e, "ConfirmButton", body, {-200, -165}, {340, 112}, "hud/button-orange", "从头开始", 50);
    yes.add_click([&settings] { settings.ConfirmStartOver(); });
    Button& no = button(e, "CancelButton", body, {200, -165}, {340, 112}, "hud/button-green", "取消", 50);
    no.add_click([&settings] { settings.CancelStartOver(); });
    // The back key answers with the cancel button, so it can never confirm starting over.
    closes_on_back(no);
    popup.set_active(false);
    settings.startOverPopup = &popup;
}

GameObject* build_settings_panel(Engine& e, GameObject* parent) {
    GameObject& root = template_root(e, "SettingsPanel", parent);
    SettingsPanel& settings = root.add<SettingsPanel>();
    cover(e, "Cover", root);
    GameObject& body = panel(e, "Panel", root, {0, -20}, {1240, 940});
    Tween& pop = pop_in(body);
    pop.ignore_time_scale = true;  // inside a day the panel opens over a stopped day
    pop.play_forward();
    ribbon(e, "Heading", body, {0, 445}, {640, 150}, "设置");
    Button& close = close_button(e, "CloseButton", body, {570, 420});
    close.add_click([&settings] { settings.Close(); });

    row_name(e, "MusicName", body, 290, "音乐");
    SliderDrag& music = volume_slider(e, "MusicSlider", body, 290);
    // While the knob moves, the new value is passed on. The release handler ignores its value and
    // calls KeepVolumes, which both sliders share.
    music.on_change = [&settings](float v) { settings.MusicVolume(v); };
    music.on_release = [&settings](float) { settings.KeepVolumes(); };
    settings.musicSlider = &music;
    row_name(e, "EffectsName", body, 170, "音效");
    SliderDrag& effects = volume_slider(e, "EffectsSlider", body, 170);
    effects.on_change = [&settings](float v) { settings.EffectsVolume(v); };
    effects.on_release = [&settings](float) { settings.KeepVolumes(); };
    settings.effectsSlider = &effects;
    // The effects slider carries a sound source of its own, so the panel has an effect at hand to
    // play as a sample of the volume.
    settings.effectsSample = &effects.game_object().add<AudioSource>("coin_click");

    row_name(e, "RelaxedName", body, 50, "轻松节奏");
    Button& relaxed = switch_button(e, "RelaxedSwitch", body, 50);
    relaxed.add_click([&settings] { settings.RelaxedPace(); });
    settings.relaxedSwitch = &relaxed;
    text(e, "RelaxedHint", body, {kControlX + 190, 50}, {380, 90}, "顾客更有耐心，\n食物更晚烤焦", 34, kInk,
         TextAlign::Left);

    row_name(e, "FullscreenName", body, -70, "全屏");
    Button& fullscreen = switch_button(e, "FullscreenSwitch", body, -70);
    fullscreen.add_click([&settings] { settings.Fullscreen(); });
    settings.fullscreenSwitch = &fullscreen;
    text(e, "FullscreenHint", body, {kControlX + 190, -70}, {380, 90}, "F11 也可切换", 34, kInk, TextAlign::Left);

    row_name(e, "LanguageName", body, -190, "语言");
    // The two language buttons share the row: this one spans -90 to 130 and the English one 150 to
    // 410. Their colours here are fixed and do not depend on the language in use.
    Button& chinese =
        button(e, "ChineseButton", body, {kControlX - 150, -190}, {220, 96}, "hud/button-green", "中文", 48);
    chinese.add_click([&settings] { settings.ChooseLanguage(Language::Chinese); });
    settings.chineseButton = &chinese;
    Button& english =
        button(e, "EnglishButton", body, {kControlX + 110, -190}, {260, 96}, "hud/button-orange", "English", 46);
    english.add_click([&settings] { settings.ChooseLanguage(Language::English); });
    settings.englishButton = &english;

    // This click only calls StartOver; ConfirmStartOver hangs on the popup's own button, so
    // starting over takes a second answer.
    Button& startOver = button(e, "StartOverButton", body, {0, -340}, {420, 112}, "hud/button-orange", "从头开始", 52);
    startOver.add_click([&settings] { settings.StartOver(); });

    build_start_over_popup(e, root, settings);
    return &root;
}

}  // namespace

// The name must stay as it is: build_menu_scene opens the panel by this same string.
void register_settings_panel(Engine& e) { e.register_template("SettingsPanel", build_settings_panel); }

}  // namespace sk::menu_parts
