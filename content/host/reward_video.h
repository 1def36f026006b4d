#pragma once
// The desktop host's rewarded-video stand-in, registered as a template.
#include "platform/engine.h"

namespace sk {

// Registers the "RewardVideoStandIn" template (once; later calls do nothing).
void register_reward_video_template(Engine& e);

}  // namespace sk
