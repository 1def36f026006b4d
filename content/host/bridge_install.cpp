/*
 * Registers the reward video template, hands the engine its desktop host, then creates the bridge
 * object and returns it.
 */
#include "content/host/bridge_install.h"

#include <memory>

#include "content/host/reward_video.h"
#include "host/DesktopHost.h"

namespace sk {

AdMander& install_host_bridge(Engine& e, const HostSettings& settings) {
    register_reward_video_template(e);
    e.set_host(std::make_unique<DesktopHost>(e, settings));
    // A static member, so it can be set before the object exists.
    AdMander::PAURL = settings.privacy_url;
    {
        Engine::BuildScope scope(e);
        GameObject& o = e.create("AdMander");
        o.add<AdMander>().cheating = settings.cheat_rewards;
    }
    return *AdMander::Instance;
}

}  // namespace sk
