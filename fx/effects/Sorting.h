#pragma once
// Marks an object whose drawing order the scene sets; no behaviour of its own.
#include "platform/component.h"

namespace sk {

class Sorting final : public Component {};

}  // namespace sk
