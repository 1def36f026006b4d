#pragma once
// The guide's skip button. A player who has once gone through a level's guide to the start of its
// day may skip it on later plays of that level: the button shows while the guide holds the day,
// and a press starts the day at once, as the guide's last step would.
#include <string>

#include "platform/component.h"
#include "platform/ref.h"

namespace sk {

class GuideSkip final : public Component {
public:
    Ref<GameObject> button;  // "跳过", shown only while it can act (from the scene)

    // The stored key that says the guide of `level` has been finished once.
    static std::string DoneKey(int level) { return "GuideDone" + std::to_string(level); }

    void start() override;
    void update() override;
    // Ends the guide and starts the day.
    void Skip();

private:
    bool guideShowing() const;

    std::string doneKey_;
    bool doneBefore_ = false;  // read once: the guide of this level was finished on an earlier play
    bool sawGuide_ = false;    // a bubble of the guide has shown this day
    bool recorded_ = false;
};

}  // namespace sk
