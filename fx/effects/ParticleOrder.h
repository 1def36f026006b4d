#pragma once
// Marks a particle effect whose drawing order the scene sets; no behaviour of its own.
#include "platform/component.h"

namespace sk {

class ParticleOrder final : public Component {};

}  // namespace sk
