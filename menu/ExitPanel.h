#pragma once
// The exit confirmation (template "ExitPanel").
#include "platform/component.h"

namespace sk {

class ExitPanel final : public Component {
public:
    void EXIT();
    void Not_Exit();
};

}  // namespace sk
