#pragma once
// The guide's speech-bubble popup as the level core sees it: whether a popup or a covering panel
// shows, and opening one on a holder. The tutorial panel of the special items implements it.
#include <cstdint>
#include <string_view>

#include "platform/component.h"

namespace sk {

// A stand's table of where the popup goes for each anchor number (specials/GuidePlacement.h): the
// core only hands it from the stand's entry to the popup.
struct GuidePlacement;

class GuidePopup : public Component {
public:
    static inline bool popupPanelActive = false;  // a popup or a covering panel shows

    // Opens the popup on this holder, placed as on the US stand.
    virtual void OpenPopup(std::string_view message, bool upArrow, bool isCoke, std::int32_t posNo,
                           std::int32_t clickToGo) = 0;
    // Opens the popup on this holder placed by a stand's table; none: as on the US stand.
    virtual void OpenPopupOn(const GuidePlacement* placement, std::string_view message, bool upArrow, bool isCoke,
                             std::int32_t posNo, std::int32_t clickToGo) = 0;
};

}  // namespace sk
