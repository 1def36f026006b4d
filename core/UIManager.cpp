#include "core/UIManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "core/Achievements.h"
#include "core/BackKey.h"
#include "core/LevelManager.h"
#include "core/LoadingBar.h"
#include "core/StandRegistry.h"
#include "core/progress/Currency.h"
#include "core/progress/FirstRunDefaults.h"
#include "core/progress/ScrambledCounter.h"
#include "core/progress/SpecialItemCounts.h"
#include "fx/LevelSoundManager.h"
#include "fx/SoundManager.h"
#include "host/AdMander.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/particles.h"
#include "platform/rect_transform.h"
#include "platform/ui.h"

namespace sk {

namespace {

constexpr float kBannerFullWidth = 1100;
constexpr float kBannerStep = 50;
constexpr double kAchievementNoticeSeconds = 4;

void show(const Ref<GameObject>& o, bool on) {
    if (o) o->set_active(on);
}

// The stand whose door a won `level` opens: the next stand's, when `level` is its stand's last day.
const StandEntry* next_country_opened_by(int level) {
    const StandEntry* stand = stand_of_level(level);
    return stand && level == stand->last_level() ? stand_after(*stand) : nullptr;
}

int shown_number(const Label& l) {
    int v = 0;
    const std::string& t = l.text();
    std::from_chars(t.data(), t.data() + t.size(), v);
    return v;
}

}  // namespace

std::span<const InvokeBinding> UIManager::invoke_table() const {
    static constexpr InvokeBinding table[] = {
        SK_INVOKABLE(UIManager, BringRadiopopup),
        SK_INVOKABLE(UIManager, gameoversoundf),
        SK_INVOKABLE(UIManager, WhistleInitialpos),
        SK_INVOKABLE(UIManager, FadeInOff),
        SK_INVOKABLE(UIManager, Stopa),
    };
    return table;
}

std::int32_t UIManager::target() const {
    return LevelManager::_instance ? LevelManager::_instance->target_of(LevelManager::levelNo) : 0;
}

// ---- Level start ---------------------------------------------------------------------------------

void UIManager::awake() {
    _instance = this;
    PrefStore& store = engine().store();
    write_first_run_defaults(store, engine().random(), FirstRunVariant::LevelScene);
    if (goldText) goldText->set_text(std::to_string(golds(store)));
    if (coinsText) coinsText->set_text("0");
    for (std::size_t i = 0; i < kStatistics; ++i) {
        const StatisticKeys& keys = statistic_keys(static_cast<Statistic>(i));
        this->*keys.hudCounter = store.get_int(keys.count, 0);
    }
    AdMander::register_reward_handler<UIManager>("UIManager", "DoubleRewardCallBack", &UIManager::DoubleRewardCallBack);
    start_task("ShowTarget", ShowTarget());
}

void UIManager::start() {
    upgrade_ground_sound = engine().audio().global_volume() > 0;
    show(gameover_effect, false);
    Unsucces = engine().store().get_int("Unsuccessful", 0);
    if (whistle) whistleinitposition = whistle->local_scale();
}

void UIManager::update() {
    // A day does not run on while the player is away from the window.
    const Input& in = engine().input();
    if (!ending && !paused() && (in.focus_lost() || in.minimized() || in.went_to_background())) PausePanel();
    // The back key closes what is on top (the pause panel goes on with the day); over a bare day
    // it pauses.
    if (in.back_pressed() && !press_back_button(engine())) PausePanel();
}

Task UIManager::ShowTarget() {
    GuidePopup::popupPanelActive = true;
    RectTransform* rect = gameStartImage ? gameStartImage->game_object().get<RectTransform>() : nullptr;
    while (rect && rect->size.x < kBannerFullWidth) {
        rect->size.x += kBannerStep;
        co_await next_frame();
    }
    if (TypedBanner* typer = targetText.seam())
        typer->StartTyping(gameStartImage ? &gameStartImage->game_object() : nullptr);
}

// ---- Coins during the day ------------------------------------------------------------------------

void UIManager::CallIncrementCoint() {
    // One count-up at a time, so two collections never race on the label.
    stop_task("IncrementCoins");
    start_task("IncrementCoins", IncrementCoins());
}

Task UIManager::IncrementCoins() {
    LevelSoundManager::play(&LevelSoundManager::coinAdd);
    if (coinsText) {
        int t = shown_number(*coinsText);
        while (t < totalCoins) {
            ++t;
            coinsText->set_text(std::to_string(t));
            co_await next_frame();
        }
        coinsText->set_text(std::to_string(totalCoins));
    }
    if (totalCoins > target() && !once && goalMet) {
        goalMet->set_active(true);
        if (auto* typer = goalMet->get<TypedBanner>()) typer->StartTyping(nullptr);
        once = true;
    }
}

void UIManager::ForCoinAdd() {
    // A stand may count its decorations its own way; the others share one rule.
    if (const StandEntry* stand = stand_of_level(LevelManager::levelNo); stand && stand->decorationBonus)
        Bonus_coin = stand->decorationBonus(_tabelcover, _tabeltop);
    else
        Bonus_coin = _tabelcover >= 1 ? 3 * (_tabelcover + _tabeltop) - 6 : 0;
}

// ---- End of the day ------------------------------------------------------------------------------

void UIManager::OnGameOver() {
    // Several end conditions can hold in one day; the day ends once.
    if (ending) return;
    ReportButton("GameEnd");
    ending = true;
    const int level = LevelManager::levelNo;
    levelNoOfEnv = LevelManager::level_in_country(level);
    if (level == 1) {
        SetAnimation(upgrade_bttn.get(), true);
        show(upback, true);
        show(upgrade_hand, true);
    } else if (level == 2) {
        SetAnimation(achivment_bttn.get(), true);
    }
    if (paused()) Resume();
    show(uiPanel, false);
    show(gameOverPanel, true);
    if (radio_audio) radio_audio->stop();

    PrefStore& store = engine().store();
    // Every result of the day reaches the file together, now: the panel's bar only shows them, so
    // leaving the panel at once loses nothing.
    PrefBatch results(store);
    const std::string env = LevelManager::envNo;
    const std::int32_t goal = target();
    if (totalCoins < goal) {
        if (nextButton) nextButton->interactable = false;
        LevelSoundManager::play(&LevelSoundManager::unsuccessful_level);
        if (gameoverHeading) gameoverHeading->set_text("今天没有达到目标，再试一次吧!");
        if (level == 4 && (!store.has_key("Radio") || SpecialItemCounts::handcuffNo <= 0)) {
            if (Unsucces < std::numeric_limits<std::int32_t>::max()) ++Unsucces;  // a damaged count stays put
            store.set_int("Unsuccessful", Unsucces);
            if (store.get_int("Unsuccessful", 0) == 2) {
                invoke("BringRadiopopup", 1.25);
                spdlog::info("bring radio popup");
            }
        }
    } else {
        show(gameover_effect, true);
        LevelSoundManager::play(&LevelSoundManager::successful_level);
        invoke("gameoversoundf", 1.5);
        if (gameoverHeading) gameoverHeading->set_text("成功的一天!");
        spdlog::info("game over text set true here");
        if (get_counter(store, env + "Levels") < levelNoOfEnv)
            set_counter(store, env + "Levels", levelNoOfEnv, engine().random());
        // The last day of a country won opens the next one, however the player leaves this panel.
        // (The country flags count as set up then, so the country panel's first opening keeps it.)
        if (const StandEntry* next = next_country_opened_by(level)) {
            if (store.get_int("levelaaa", 0) == 0) store.set_int("levelaaa", 1);
            store.set_int(std::string(next->country) + "Open", 1);
        }
    }
    if (dayEarningsHeading) dayEarningsHeading->set_text(fmt::format("第{} 天", levelNoOfEnv));
    if (dayEarningsLabel) dayEarningsLabel->set_text(std::to_string(totalCoins));
    // The row shows the stars held before today; the bar brings in today's.
    const std::int32_t earned = get_counter(store, env + "Stars");
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (stars[i] && static_cast<std::int32_t>(i) < earned) stars[i]->game_object().set_active(true);
    if (expert_earned()) StoreExpertStar();
    AddToStoredCoins(totalCoins);
    // The day's earnings are the panel's big figure; the line under the bar says, on a lost day,
    // what was missing for the next level (beside its grey button).
    if (totalScore) totalScore->set_text(totalCoins < goal ? fmt::format("还差 {} 金币", goal - totalCoins) : "");
    start_task("EarningsSlider", EarningsSlider());
}

void UIManager::AddToStoredCoins(std::int32_t coins) {
    PrefStore& store = engine().store();
    // The stored total never falls and never wraps past the largest counter.
    const long long sum = static_cast<long long>(totalscore(store)) + std::max(0, coins);
    const auto capped = static_cast<std::int32_t>(std::min<long long>(sum, std::numeric_limits<std::int32_t>::max()));
    set_totalscore(store, capped, engine().random());
}

float UIManager::expert_score() const { return 1.5f * static_cast<float>(target()); }

bool UIManager::expert_earned() const { return totalCoins >= static_cast<std::int32_t>(expert_score()); }

void UIManager::StoreExpertStar() {
    PrefStore& store = engine().store();
    const std::string env = LevelManager::envNo;
    const std::string levelKey = env + "Stars" + std::to_string(levelNoOfEnv);
    // A level's expert star counts once, however often it is earned again.
    if (store.has_key(levelKey)) return;
    store.set_int(levelKey, 1);
    add_to_counter(store, env + "Stars", 1, engine().random());
}

Task UIManager::EarningsSlider() {
    const float expertScore = expert_score();
    // A level without a target counts as full (no division by zero).
    const float final_ = expertScore > 0 ? std::min(static_cast<float>(totalCoins) / expertScore, 1.0f) : 1.0f;
    if (sliderValue) {
        while (sliderValue && sliderValue->value < final_) {
            sliderValue->value += 0.02f;
            co_await next_frame();
        }
        if (sliderValue) sliderValue->value = final_;
    }
    if (!expert_earned()) co_return;
    if (expertStar) expertStar->game_object().set_active(true);
    if (expertStarAchieved) expertStarAchieved->play();
    // The star was stored when the day ended; the row's new star shows now.
    const std::int32_t n = get_counter(engine().store(), LevelManager::envNo + "Stars");
    if (expertStar) {
        expertStar->game_object().set_local_scale(Vec3{0, 0, 1});
        if (!starSprite.empty()) expertStar->set_picture(starSprite);
        start_task("ExpertStar", ExpertStar());
    }
    if (n >= 1 && static_cast<std::size_t>(n) <= stars.size() && stars[n - 1])
        stars[n - 1]->game_object().set_active(true);
}

Task UIManager::ExpertStar() {
    while (expertStar && expertStar->game_object().local_scale().x < 0.55f) {
        GameObject& o = expertStar->game_object();
        const Vec3 s = o.local_scale();
        o.set_local_scale(Vec3{s.x + 0.06f, s.y + 0.06f, 1});
        co_await next_frame();
    }
    if (expertStar) expertStar->game_object().set_local_scale(Vec3{0.5591921f, 0.5522887f, 1});
}

void UIManager::gameoversoundf() { LevelSoundManager::play(&LevelSoundManager::Gameoverpanel); }

void UIManager::BringRadiopopup() {
    if (_instance) _instance->Radio();
}

// ---- End-of-day buttons --------------------------------------------------------------------------

void UIManager::LeaveTo(int sceneNumber) {
    leaving_ = true;
    engine().load_scene(sceneNumber);
    if (!engine().scene_load_pending()) engine().load_scene(0);  // that country's stand is not built yet
}

void UIManager::NextLevel() {
    // One level forward per day, however often the button is pressed before the scene changes.
    if (totalCoins < target() || leaving_) return;
    const int level = ++LevelManager::levelNo;
    if (!stand_of_level(level)) return LeaveTo(0);  // past the last stand's last day
    LevelManager::envNo = std::string(LevelManager::country_of(level));
    LeaveTo(LevelManager::scene_of(level));
}

void UIManager::Restart() {
    engine().load_scene(engine().scene_index());
    engine().set_time_scale(1);
}

void UIManager::MainMenu() {
    if (paused()) Resume();  // from the pause panel: it closes behind the loading screen
    engine().set_time_scale(1);
    show(gameover_effect, false);
    if (!loader) return;
    if (auto* bar = loader->get<LoadingBar>()) bar->sceneToLoad = "MenuScene";
    loader->set_as_last_sibling();
    loader->set_active(true);
}

void UIManager::UpgradePanel() {
    // Without a shop to show, nothing changes: the end-of-day panel stays and the sound is not
    // muted for a shop that would never close to unmute it.
    if (!engine().has_template("UpgradePanel")) {
        spdlog::warn("the upgrades shop is not available yet");
        return;
    }
    // The shop is quiet; it gives the sound back on closing only if the player had it on now
    // (a player who muted during the day stays muted).
    upgrade_ground_sound = engine().audio().global_volume() > 0;
    if (upgrade_ground_sound) SoundManager::SetMuted(engine(), true);
    show(gameover_effect, false);
    show(upgrade_hand, false);
    show(upback, false);
    SetAnimation(upgrade_bttn.get(), false);
    if (upgrade_bttn) upgrade_bttn->set_local_scale(1);
    show(gameOverPanel, false);
    OpenUnderHud("UpgradePanel");
    engine().store().set_int("Upgrade2", 2);
}

void UIManager::DoubleReward() {
    if (AdMander::Instance) AdMander::Instance->ShowReward("DoubleRewardCallBack", "UIManager", &game_object());
}

void UIManager::DoubleRewardCallBack() {
    // Granted once a day, even if the host calls back for two requests.
    if (doubled_) return;
    doubled_ = true;
    if (doubleButton) doubleButton->interactable = false;
    AddToStoredCoins(totalCoins);
    start_task("IncrementTotleCoins", IncrementTotleCoins());
}

Task UIManager::IncrementTotleCoins() {
    LevelSoundManager::play(&LevelSoundManager::coinAdd);
    float t = 0;
    while (t < static_cast<float>(totalCoins)) {
        const float dt = engine().time().delta;
        // At least one coin a running frame, so a slow speed still finishes.
        if (dt > 0) t += std::max(1.0f, std::floor(dt * static_cast<float>(coinIncreaseSpeed)));
        if (totalScore)
            totalScore->set_text(fmt::format("关卡获得：{}金币", static_cast<long long>(t) + totalCoins));
        co_await next_frame();
    }
    if (totalScore) totalScore->set_text(fmt::format("关卡获得：{}金币", 2LL * totalCoins));
}

void UIManager::loader2f() { show(loader2, true); }

void UIManager::Achievments() {
    show(gameover_effect, false);
    SetAnimation(achivment_bttn.get(), false);
    show(loader2, false);
    if (!engine().has_template("AchievementsPanel")) {
        spdlog::warn("the achievements panel is not available yet");
        return;
    }
    show(gameOverPanel, false);
    OpenUnderHud("AchievementsPanel");
}

// ---- Pause ---------------------------------------------------------------------------------------

void UIManager::PausePanel() {
    if (paused() || ending) return;
    ReportButton("GamePause");
    if (Pausepanel) {
        Pausepanel->set_as_last_sibling();
        Pausepanel->set_active(true);
    }
    pauseStop_.hold(engine());
}

void UIManager::Resume() {
    show(Pausepanel, false);
    // An offer or a shop that had stopped the day before the pause keeps it stopped.
    pauseStop_.release(engine());
}

// ---- Fade and whistle ----------------------------------------------------------------------------

void UIManager::EnableFadePanel() {
    if (engine().time().time_scale != 1 || !fadePanel) return;
    fadePanel->set_as_last_sibling();
    fadePanel->set_active(true);
    stop_task("FadeIn");
    start_task("FadeIn", FadeIn());
}

Task UIManager::FadeIn() {
    float alpha = 1;
    if (fadePanelImage) fadePanelImage->color = Rgba{1, 1, 1, alpha};
    while (alpha > 0.1f) {
        alpha -= engine().time().delta * 1.5f;
        if (fadePanelImage) fadePanelImage->color = Rgba{1, 1, 1, std::max(alpha, 0.0f)};
        co_await next_frame();
    }
    FadeInOff();
}

void UIManager::FadeInOff() { show(fadePanel, false); }

void UIManager::WhistleInitialpos() {
    if (whistle) whistle->set_local_scale(whistleinitposition);
    show(blow, false);
}

void UIManager::ShowAchievementNotice() {
    show(achievment_text, true);
    // A second reach while the notice shows keeps it up for the full time again.
    cancel_invoke("Stopa");
    invoke("Stopa", kAchievementNoticeSeconds);
}

void UIManager::Stopa() { show(achievment_text, false); }

// ---- Panels --------------------------------------------------------------------------------------

GameObject* UIManager::OpenUnderHud(std::string_view templateName) {
    GameObject* panel = engine().instantiate(templateName, &game_object());
    EnableFadePanel();
    return panel;
}

void UIManager::Insufficinetcoin() { OpenUnderHud("InsufficinetCoin"); }
void UIManager::Insufficinetgold() { OpenUnderHud("InsufficinetGold"); }
void UIManager::BellPanelTry() { OpenUnderHud("BellPopupPanel"); }
void UIManager::BellPanelBuy() { OpenUnderHud("BellPopupPanel2"); }
void UIManager::Handcuff() { OpenUnderHud("Handcuff"); }
void UIManager::Whistle() { OpenUnderHud("Whistle"); }
void UIManager::IAPGold() { OpenUnderHud("GoldPanel"); }

void UIManager::Radio() {
    OpenUnderHud("Radio");
    ReportButton("RadioPanel");
}

void UIManager::EarnGold() {
    spdlog::info("GOld");
    OpenUnderHud("EarnGold");
    ReportButton("EarnGold");
}

void UIManager::EarnCoin() {
    spdlog::info("Coin");
    OpenUnderHud("EarnCoin");
    ReportButton("EarnCoin");
}

void UIManager::ReportButton(std::string_view name) {
    if (AdMander::Instance) AdMander::Instance->BtnClick(name);
}

void UIManager::SetAnimation(GameObject* o, bool on) {
    Animator* a = o ? o->get<Animator>() : nullptr;
    if (!a) return;
    a->set_enabled(on);
    if (on)
        a->play("pulse");
    else
        a->stop();
}

}  // namespace sk
