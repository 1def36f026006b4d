#pragma once
// The operations of a level's pause panel (the component sits on the panel).
#include "platform/component.h"

namespace sk {

class Pause final : public Component {
public:
    void Resume();
    void Restart();
    void MenuPanel();
    void ForDestroy();
};

}  // namespace sk
