#pragma once
// One level button of the level panel: completed (tick), next to play, or locked, with the
// expert star once earned. Pressing a playable one starts the level through the loading screen.
#include <cstdint>
#include <string>

#include "platform/component.h"
#include "platform/ref.h"

namespace sk {

class OpenLevel final : public Component {
public:
    Ref<GameObject> myTick;
    Ref<GameObject> myLock;
    std::int32_t myLevel = 1;  // 1 to 10 within the country
    Ref<GameObject> myStar;
    std::int32_t finalLevel = 0;  // the overall level number, set when chosen
    std::string myName;           // the country's star key prefix, envNo + "Stars"

    void on_enable() override;
    void SelectLevel();
};

}  // namespace sk
