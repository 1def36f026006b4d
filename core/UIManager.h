#pragma once
// The level's heads-up display and end of day: shows the gold bars and the day's coins, widens
// the day-start banner and hands over to the typed target and the tutorial, counts the coin
// label up, announces a met goal once, opens the panels a level can reach (pause, upgrades,
// achievements, offers), and at the end of the day writes the progress, fills the earnings bar,
// awards the expert star and offers next level, restart, menu and a doubled reward.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/GuidePopup.h"
#include "core/SeamRef.h"
#include "core/TimeStop.h"
#include "core/TypedBanner.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace sk {

class AudioSource;
class AutoType;
class Button;
class Image;
class Label;
class ParticleEmitter;
class Slider;
class TutorialPanel;
class WorldText;

class UIManager final : public Component {
public:
    std::int32_t totalCoins = 0;  // the day's earnings so far
    Ref<GameObject> uiPanel;      // the in-play HUD, hidden when the day ends
    Ref<Label> goldText;
    Ref<Label> coinsText;
    Ref<Image> gameStartImage;  // the day-start banner; its width grows to 1100
    SeamRef<AutoType, TypedBanner> targetText;
    Ref<GameObject> goalMet;  // carries a TypedBanner (the goal banner)
    Ref<GameObject> gameOverPanel;
    Ref<Label> gameoverHeading, dayEarningsHeading, dayEarningsLabel;
    std::vector<Ref<Image>> stars;  // the country's star row, one per level
    std::string starSprite;         // the filled picture the expert star takes when earned
    Ref<Slider> sliderValue;        // the earnings bar, 0 to 1
    Ref<Image> expertStar;
    Ref<Label> totalScore;
    Ref<GameObject> gameover_effect;
    Ref<ParticleEmitter> expertStarAchieved;
    Ref<Button> nextButton, doubleButton;
    Ref<GameObject> upgrade_bttn;     // carries an Animator (the upgrade hint)
    Ref<GameObject> achievment_text;  // the achievement-reached notice
    Ref<GameObject> upback;
    Ref<GameObject> achivment_bttn;  // carries an Animator
    Ref<GameObject> upgrade_hand;
    std::int32_t coinIncreaseSpeed = 200;  // coins a second of the doubled count-up
    Ref<GameObject> fadePanel;
    Ref<Image> fadePanelImage;
    Ref<GameObject> loader;  // the loading screen to the menu (carries a LoadingBar)
    SeamRef<TutorialPanel, GuidePopup> tutorialPanelCanvas, tutorialPanelBg;
    Ref<GameObject> popupPanel;  // the level's message popup, made by the Parts that need it
    Ref<GameObject> Pausepanel;
    Ref<ParticleEmitter> coincollect;
    std::int32_t _tabelcover = 0, _tabeltop = 0;  // decoration levels, written by the stand
    std::int32_t Bonus_coin = 0;                  // added for every coin pile collected
    std::int32_t n_Customer_served = 0, n_Perfect_achieved = 0, n_Burger_served = 0, n_French_fries_served = 0,
                 n_Cokes_served = 0, n_Thieves_caught = 0, n_Noodles_served = 0, n_Pizzas_served = 0,
                 n_Hotdogs_served = 0;
    Ref<GameObject> gold_Collected;  // the gold-bar-earned notice
    Ref<WorldText> dustbin_text;     // "-N" over the dustbin when food is thrown away
    Ref<GameObject> dustbin_textparent;
    Vec3 dustbintextintialposition;
    std::int32_t Unsucces = 0;          // working copy of the stored "Unsuccessful"
    Ref<GameObject> whistle;            // the whistle icon
    Vec3 whistleinitposition{1, 1, 1};  // the icon's local scale when the level started
    Ref<GameObject> blow;
    Ref<GameObject> loader2;  // the loading bar before the achievements panel
    Ref<AudioSource> radio_audio;
    bool ending = false;  // the day has ended
    std::int32_t levelNoOfEnv = 1;
    bool once = false;  // the goal-met notice has been shown this day

    static inline Ref<UIManager> _instance;
    static inline bool upgrade_ground_sound = false;  // sound was audible when the level started

    void awake() override;
    void start() override;
    void update() override;
    std::span<const InvokeBinding> invoke_table() const override;

    // Day start and play.
    Task ShowTarget();
    void CallIncrementCoint();
    Task IncrementCoins();
    void ForCoinAdd();

    // End of the day.
    void OnGameOver();
    Task EarningsSlider();
    // The day's earnings reach the expert score (one and a half times the target).
    bool expert_earned() const;
    Task ExpertStar();
    void gameoversoundf();
    void BringRadiopopup();

    // End-of-day buttons.
    void NextLevel();
    void Restart();
    void MainMenu();
    void UpgradePanel();
    void DoubleReward();
    void DoubleRewardCallBack();
    Task IncrementTotleCoins();
    void Achievments();
    void loader2f();

    // Pause.
    void PausePanel();
    void Resume();

    // Fade flash and whistle.
    void EnableFadePanel();
    Task FadeIn();
    void FadeInOff();
    void WhistleInitialpos();

    // The achievement-reached notice: shown for four seconds after the latest reach, then
    // hidden by `Stopa`.
    void ShowAchievementNotice();
    void Stopa();

    // Panels a level can open.
    void Insufficinetcoin();
    void Insufficinetgold();
    void BellPanelTry();
    void BellPanelBuy();
    void Handcuff();
    void Radio();
    void Whistle();
    void EarnGold();
    void EarnCoin();
    void IAPGold();

    // The target of the level being played (0 when the level manager has none for it).
    std::int32_t target() const;
    bool paused() const { return pauseStop_.held(); }

    static void reset_shared() {
        _instance.reset();
        upgrade_ground_sound = false;
    }

private:
    GameObject* OpenUnderHud(std::string_view templateName);
    void ReportButton(std::string_view name);
    void SetAnimation(GameObject* o, bool on);
    void AddToStoredCoins(std::int32_t coins);
    void LeaveTo(int sceneNumber);
    float expert_score() const;
    void StoreExpertStar();

    TimeStop pauseStop_;     // held while the pause panel is open
    bool doubled_ = false;   // the doubled reward has been granted this day
    bool leaving_ = false;   // a scene change has been asked for
};

}  // namespace sk
