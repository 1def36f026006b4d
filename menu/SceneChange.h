#pragma once
// Leaving for another scene: behind the scene's loading screen when it has one, else at once.
#include <string_view>

namespace sk {

class Engine;

// The root object that carries a scene's level-start loading screen.
inline constexpr std::string_view kLoadingScreenName = "LoadingScreen";

// Shows the loading screen with `scene` as its target, or loads `scene` directly when the
// current scene has no loading screen. Returns false when no scene change is under way.
bool go_to_scene(Engine& e, std::string_view scene);

}  // namespace sk
