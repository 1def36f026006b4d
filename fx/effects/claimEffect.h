#pragma once
// Holds the effect shown when a reward is claimed; no behaviour of its own.
#include "platform/component.h"
#include "platform/ref.h"

namespace sk {

class claimEffect final : public Component {
public:
    Ref<GameObject> claim;
};

}  // namespace sk
