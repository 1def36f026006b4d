// Which strategy plays which scene. Each stand adds its line here.
#include "bot/strategy.h"

#include "bot/aus/strategy.h"
#include "bot/china/strategy.h"
#include "bot/italy/strategy.h"
#include "bot/us/strategy.h"
#include "platform/engine.h"

namespace sk {

// Scene names must match exactly, case included. The view is a local of this call, so a strategy
// must not keep a reference to it.
std::unique_ptr<Strategy> make_strategy(std::string_view scene_name, Engine& engine) {
    const BotView view(engine);
    if (scene_name == "US_Scene") return std::make_unique<UsStrategy>(view);
    if (scene_name == "ChinaScene") return std::make_unique<ChinaStrategy>(view);
    if (scene_name == "Italy_Scene") return std::make_unique<ItalyStrategy>(view);
    if (scene_name == "AustraliaScene") return std::make_unique<AusStrategy>(view);
    // With no strategy the BotPlayer takes no actions in this scene.
    return nullptr;
}

}  // namespace sk
