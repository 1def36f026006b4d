#pragma once
// The US day's screen furniture: the HUD canvas (gold bars, day coins, day clock, pause button,
// whistle icon), the day-start and goal banners, the end-of-day panel, the pause panel, the
// loading bars, the white fade, the gold and achievement notices, and both tutorial holders
// (one on the canvas, one in the world over the stand) with every anchor of the stand.
#include "core/BalanceData.h"

namespace sk {

class Engine;
class GameObject;
class Label;
class TutorialPanel;
class UIManager;

struct StandHud {
    GameObject* canvas = nullptr;  // "HUD": the canvas root carrying the UIManager
    UIManager* ui = nullptr;
    Label* timerText = nullptr;        // the day clock; the customer handler writes it
    GameObject* coinIcon = nullptr;    // the coin counter's icon on the canvas
    GameObject* coinTarget = nullptr;  // a world point under the coin icon, where collected piles fly
    TutorialPanel* tutorialPanelBg = nullptr;
    TutorialPanel* tutorialPanelCanvas = nullptr;
    GameObject* world = nullptr;  // "HudWorld": the world-side parts (tutorial bubble, dustbin text)
};

// Builds the HUD's objects inside the caller's build scope; the UIManager starts the day-start
// banner when the scope closes.
StandHud build_stand_hud(Engine& e, const BalanceData& balance);

}  // namespace sk
