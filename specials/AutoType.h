#pragma once
// Types a short text into a label letter by letter. On the day-start banner it announces the
// level's coin target and then opens the level's first tutorial popup (or ends the tutorial for
// good); on the goal banner it announces a met target and hides itself.
#include <cstdint>
#include <string>

#include "core/TypedBanner.h"
#include "platform/component.h"
#include "platform/ref.h"

namespace sk {

class Label;

class AutoType final : public TypedBanner {
public:
    bool isGoalAchieved = false;  // the goal banner; false on the day-start banner
    float letterPause = 0.03f;    // seconds after each letter
    std::string message;
    Ref<Label> myText;
    Ref<GameObject> imageToDeactivate;  // the day-start banner, hidden when typing ends
    std::int32_t noOfExtraPopup = 0;    // special-item explanations pending
    // How long the written goal stays on the day-start banner when no touch takes it away.
    static constexpr float kGoalSeconds = 3;

    AutoType();
    void start() override;
    void StartTyping(GameObject* hideWhenDone) override;
    Task TypeText();

private:
    void OpenLevelTutorial();
    void EndTutorial();
};

}  // namespace sk
