#include "content/stand/scene_kit.h"

#include <spdlog/spdlog.h>

#include <cmath>
#include <span>
#include <string>

#include "content/canvas.h"
#include "content/stand/hud.h"
#include "content/stand/layout.h"
#include "core/LevelManager.h"
#include "core/PlayOnShow.h"
#include "menu/MenuManager.h"
#include "platform/audio_source.h"
#include "platform/physics.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "specials/ClearOfGuideArrow.h"
#include "specials/KeepOnScreen.h"
#include "specials/TutorialPanel.h"

namespace sk {

namespace L = stand_layout;

namespace {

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

// The frame a scene is built in is drawn before its objects have started, so the stand would show
// for one frame as built, before it puts away what this day does not sell and unlocks what the
// player has bought. A curtain in the loading screen's colour covers that frame and goes at the
// first update, when everything has started.
class FirstFrameCurtain final : public Component {
public:
    void update() override { engine().destroy(game_object()); }
};

}  // namespace

void keep_country_level(std::string_view country, int firstLevel) {
    // The day's progress keys ("ItalyLevels", ...) follow the country of the scene, also when the
    // scene was opened directly rather than from the menu's country panel.
    MenuManager::envNo = std::string(country);
    if (LevelManager::country_of(LevelManager::levelNo) == country) return;
    spdlog::warn("the {} stand opened with level {}, which is not one of its levels: playing level {}", country,
                 LevelManager::levelNo, firstLevel);
    LevelManager::levelNo = firstLevel;
}

void add_level_state(Engine& e, const BalanceData& balance) {
    auto& level = e.create("LevelManager").add<LevelManager>();
    level.targetScore = balance.targets;
    // The HUD works the expert score out from the target; the list is kept for readers of it.
    level.expertScore.reserve(balance.targets.size());
    for (const std::int32_t t : balance.targets)
        level.expertScore.push_back(static_cast<std::int32_t>(std::ceil(static_cast<double>(t) * 1.5)));
}

void add_street(Engine& e, std::string_view backdropPicture, std::string_view counterPicture) {
    GameObject& street = e.create("Street");
    GameObject& backdrop = e.create("Backdrop", &street);
    backdrop.set_local_position(L::kBackdropPos);
    auto& sky = backdrop.add<SpriteRenderer>(backdropPicture);
    sky.size = L::kBackdropSize;
    sky.order = L::order::kBackdrop;

    GameObject& counter = e.create("Counter", &street);
    counter.set_local_position(L::kCounterPos);
    auto& ledge = counter.add<SpriteRenderer>(counterPicture);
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

void keep_guide_clear(Engine& e, const StandHud& hud) {
    TutorialPanel* holder = hud.tutorialPanelBg;
    GameObject* bubble = holder ? holder->childObject.get() : nullptr;
    KeepOnScreen* keep = bubble ? bubble->get<KeepOnScreen>() : nullptr;
    if (!keep) return;
    if (GameObject* sign = e.find("Stand/StartingText")) {
        keep->keepouts.push_back({sign, {0, 0}, L::kWelcomeSignSize * 0.5f, {}});
        // Nor does the arrow: the sign slides aside from under it, between the special items.
        auto& aside = sign->add<ClearOfGuideArrow>();
        aside.arrow = holder->downArrowObject;
        aside.half = L::kWelcomeSignSize * 0.5f;
        aside.maxX = L::kHandcuffPos.x * -1 - L::kHandcuffSize.x / 2 - aside.half.x - 0.1f;
    }
    // A waiting customer from the counter ledge to the top of its board.
    const float bodyBottom = -L::kCustomerSize.y / 2;
    const float boardTop = L::kBoardOffset.y + L::kBoardSize.y / 2;
    const Vec2 personOffset{0, (bodyBottom + boardTop) / 2};
    const Vec2 personHalf{L::kCustomerSize.x / 2, (boardTop - bodyBottom) / 2};
    for (int i = 0;; ++i) {
        GameObject* person = e.find("Customers/Pool/customer_" + std::to_string(i));
        if (!person) break;
        keep->keepouts.push_back({person, personOffset, personHalf, person->get<BoxCollider>()});
    }
    // A coin pile with the words stacked over it ("+N", "完美!").
    const float wordsTop = L::kPerfectTextOffset.y + L::kPerfectPlateSize.y / 2;
    const float pileBottom = -L::kCoinPileSize.y / 2;
    for (int i = 0; i < L::kCounterPlaces; ++i)
        if (GameObject* pile = e.find("Customers/CoinPiles/coins_" + std::to_string(i)))
            keep->keepouts.push_back({pile,
                                      {0, (pileBottom + wordsTop) / 2},
                                      {L::kPerfectPlateSize.x / 2, (wordsTop - pileBottom) / 2},
                                      {}});
}

}  // namespace sk
