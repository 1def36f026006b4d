#pragma once
// Puts the host bridge in place for a desktop run: the desktop host behind the engine's host
// interface, its rewarded-video stand-in, and the one bridge object of the run.
#include "host/AdMander.h"
#include "host/HostSettings.h"
#include "platform/engine.h"

namespace sk {

// Returns the live bridge. Call once, at start, before the first scene is built.
AdMander& install_host_bridge(Engine& e, const HostSettings& settings);

}  // namespace sk
