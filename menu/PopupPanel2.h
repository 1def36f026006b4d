/*
 * Declares a popup that fills five labels in one call and offers either a yes/no pair or a close
 * button.
 */
#pragma once
// The five-line message popup of the menu.
#include <string_view>

#include "platform/component.h"
#include "platform/ref.h"

namespace sk {

class Button;
class Label;
class Tween;

class PopupPanel2 final : public Component {
public:
    Ref<Label> popupText, popupText2, popupText3, popupText4, popupText5;
    Ref<Button> popupYes, popupNo;
    Ref<GameObject> yesNoContainer;
    Ref<GameObject> crossButton;
    Ref<Tween> myScale;

    void on_enable() override;
    // Every call replaces all five texts, so an unused line needs an empty text or the previous
    // message stays in it.
    void EnablePopup(std::string_view messagePopup, std::string_view messagePopup2, std::string_view messagePopup3,
                     std::string_view messagePopup4, std::string_view messagePopup5, bool yesNo);
    void Cross();
};

}  // namespace sk
