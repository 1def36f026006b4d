#pragma once
// A list of effect templates kept together; no behaviour of its own.
#include <string>
#include <vector>

#include "platform/component.h"

namespace sk {

class FXBlock final : public Component {
public:
    std::vector<std::string> effects;  // template names
};

}  // namespace sk
