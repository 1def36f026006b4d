// Assembles the US day from its builders (people, stand, special items, HUD, street) and links
// them: the clock label the customer handler writes, the coin icon the piles fly to, the dustbin
// text the HUD floats, and the thief warning the stand holds.
#include "content/us/scene.h"

#include <spdlog/spdlog.h>

#include <cmath>
#include <span>
#include <utility>

#include "content/canvas.h"
#include "content/us/specials.h"
#include "content/us/customers.h"
#include "content/us/hud.h"
#include "content/us/layout.h"
#include "content/us/stand.h"
#include "core/CustomerHandler.h"
#include "core/LevelManager.h"
#include "core/PlayOnShow.h"
#include "core/UIManager.h"
#include "fx/LevelSoundsBuilder.h"
#include "kitchen/US_Manager.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace sk {

namespace {

namespace L = us_layout;

// The thief warning: shown by the thief when it first comes after handcuffs were bought. It
// does not block the stand (the player has to be free to tap the thief) and fades by itself.
class ThiefWarning final : public Component {
public:
    float showSeconds = 5;
    void on_enable() override {
        cancel_invoke("Hide");
        invoke("Hide", showSeconds);
    }
    void Hide() { game_object().set_active(false); }
    std::span<const InvokeBinding> invoke_table() const override {
        static constexpr InvokeBinding table[] = {SK_INVOKABLE(ThiefWarning, Hide)};
        return table;
    }
};

// The US scene plays US levels only; a level of another country (the program starts at 11)
// would have its customers ask for food this stand cannot make, so the day starts at level 1.
void keep_a_us_level() {
    if (LevelManager::country_of(LevelManager::levelNo) == "US") return;
    spdlog::warn("US_Scene opened with level {}, which is not a US level: playing level 1", LevelManager::levelNo);
    LevelManager::levelNo = 1;
}

void add_level_state(Engine& e, const BalanceData& balance) {
    auto& level = e.create("LevelManager").add<LevelManager>();
    level.targetScore = balance.targets;
    // The HUD works the expert score out from the target; the list is kept for readers of it.
    level.expertScore.reserve(balance.targets.size());
    for (const std::int32_t t : balance.targets)
        level.expertScore.push_back(static_cast<std::int32_t>(std::ceil(static_cast<double>(t) * 1.5)));
}

void add_street(Engine& e) {
    GameObject& street = e.create("Street");
    GameObject& backdrop = e.create("Backdrop", &street);
    backdrop.set_local_position(L::kBackdropPos);
    auto& sky = backdrop.add<SpriteRenderer>(L::pic::kBackdrop);
    sky.size = L::kBackdropSize;
    sky.order = L::order::kBackdrop;

    GameObject& counter = e.create("Counter", &street);
    counter.set_local_position(L::kCounterPos);
    auto& ledge = counter.add<SpriteRenderer>(L::pic::kCounter);
    ledge.size = L::kCounterSize;
    ledge.order = L::order::kCounter;
}

GameObject& add_thief_warning(Engine& e, GameObject& canvas) {
    GameObject& panel = make_element(e, "TheifPanel", canvas, {0, 260}, {980, 200});
    add_image(panel, L::pic::kBubble);
    GameObject& text = make_element(e, "Text", panel, {0, 12}, {900, 150});
    add_label(text, "小偷来偷硬币了！\n点一下小偷，用手铐抓住他。", 48, rgb(0x3B1E17));
    auto& pop = panel.add<Tween>();
    pop.kind = Tween::Kind::Scale;
    pop.ease = Tween::Ease::Back;
    pop.from = {0.3f, 0.3f, 1};
    pop.duration = 0.3f;
    auto& show = panel.add<PlayOnShow>();
    show.tween = &pop;
    show.sound = &panel.add<AudioSource>("pop");
    panel.add<ThiefWarning>();
    panel.set_active(false);
    return panel;
}

// The frame a scene is built in is drawn before its objects have started, so the stand would show
// for one frame as built, before it puts away what this day does not sell and unlocks what the
// player has bought. A curtain in the loading screen's colour covers that frame and goes at the
// first update, when everything has started.
class FirstFrameCurtain final : public Component {
public:
    void update() override { engine().destroy(game_object()); }
};

void add_first_frame_curtain(Engine& e) {
    GameObject& curtain = make_canvas(e, "Curtain", 1000);
    GameObject& cover = make_element(e, "Cover", curtain, {0, 0}, {1920, 1080});
    add_image(cover, "", rgb(0x3B1E17));
    curtain.add<FirstFrameCurtain>();
}

// Every button of the day (HUD, panels, offers) clicks when pressed. The hook is the engine's one
// for all buttons; it follows this scene's own source, so it goes quiet when the scene goes.
void add_button_click(Engine& e) {
    GameObject& o = e.create("ButtonClick");
    Ref<AudioSource> click = &o.add<AudioSource>("button");
    Button::on_any_click = [click](Button&) {
        if (click) click->play();
    };
}

}  // namespace

void build_us_scene(Engine& e, const BalanceData& balance) {
    keep_a_us_level();
    e.camera().position = {0, 0};
    e.camera().orthographic_size = L::kWorldHeight / 2;

    Engine::BuildScope scope(e);
    add_level_state(e, balance);
    add_level_sounds(e);
    add_button_click(e);
    add_street(e);

    const UsHud hud = build_us_hud(e, balance);
    const UsStand stand = build_us_stand(e, balance);
    // The bell, radio, whistle and handcuffs the stand shows get their behaviour (and the HUD
    // its radio music) from the special items.
    if (stand.root) place_special_items(e, *stand.root);
    UsCustomerLinks links;
    links.timerText = hud.timerText;
    links.uiCoins = hud.coinTarget;
    build_us_customers(e, balance, links);

    // What the builders cannot know of one another.
    if (hud.ui) {
        hud.ui->dustbin_textparent = stand.dustbinTextParent;
        hud.ui->dustbin_text = stand.dustbinText;
        hud.ui->dustbintextintialposition = stand.dustbinTextInitialPosition;
    }
    if (stand.manager && hud.canvas) stand.manager->TheifPanel = &add_thief_warning(e, *hud.canvas);
    add_first_frame_curtain(e);
}

void register_us_scene(Engine& e, BalanceData balance) {
    e.register_scene(kUsSceneNumber, kUsSceneName,
                     [data = std::move(balance)](Engine& engine) { build_us_scene(engine, data); });
}

}  // namespace sk
