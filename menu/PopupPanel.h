#pragma once
// The yes/no message popup (template "PopupPanel"). The menu keeps one and reuses it; whoever
// shows a question sets `onYes` for its answer.
#include <functional>
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/ref.h"

namespace sk {

class Button;
class Label;
class Tween;

class PopupPanel final : public Component {
public:
    Ref<Label> popupText;
    Ref<Button> popupYes, popupNo;
    Ref<GameObject> yesNoContainer;
    Ref<GameObject> crossButton;
    Ref<Tween> myScale;
    std::function<void()> onYes;  // what the yes button confirms

    void on_enable() override;
    // Shows the message in upper case, with the yes/no pair or only the close button.
    void EnablePopup(std::string_view messagePopup, bool yesNo);
    void Cross();
    // The yes button: runs `onYes` once, then forgets it.
    void Yes();
};

// Upper case of the letters a-z outside rich-text tags; every other character is kept.
std::string upper_case_text(std::string_view text);

}  // namespace sk
