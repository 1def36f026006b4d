#pragma once
// The channel buttons of a menu panel: more games, the store's notice, the privacy agreement,
// the age badge and panel, and the advert buttons, shown or hidden by the distribution
// platform the host reports. It listens to the bridge only while it is shown.
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"

namespace sk {

class Label;

class PlatformButtons final : public Component {
public:
    Ref<GameObject> More;
    Ref<GameObject> CCTS;
    Ref<GameObject> PA;
    Ref<GameObject> AgeImage_hw;
    Ref<GameObject> CC;
    std::vector<Ref<GameObject>> ADButton;
    std::vector<Ref<GameObject>> ADButton_hw;
    Ref<GameObject> agePanel;
    Ref<GameObject> ccPanel;
    Ref<Label> ageText;

    // The age notice of this run: the first non-empty text received stays.
    static inline std::string ageString;

    void on_enable() override;
    void on_disable() override;
    void start() override;

    void SetButtonsFuncAuto();
    void ChangePlatform(const std::string& platform);
    void ChangeAgeText(const std::string& str);
    void ShowAgeFirst();

    void ClickMore();
    void ClickCCTS();
    void ClickPA();

    static void reset_shared() { ageString.clear(); }

private:
    int platformListener_ = 0;
    int ageListener_ = 0;
};

}  // namespace sk
