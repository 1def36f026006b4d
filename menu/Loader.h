#pragma once
// The level-start loading screen: a bar that fills a fixed step each frame beside a random tip,
// then replaces the scene with `levelToLoad`. It asks for the new scene once and removes itself
// in it; a scene that does not exist leaves the player where they were.
#include <cstdint>
#include <string>

#include "platform/component.h"
#include "platform/ref.h"

namespace sk {

class Image;
class Label;

class Loader final : public Component {
public:
    std::int32_t rand = 0;  // the tip drawn
    Ref<Label> loader_text;
    Ref<Image> loader;  // fill amount 0 to 1

    static inline Ref<Loader> _instance;
    static inline std::string levelToLoad;

    static constexpr float kStartFill = 0.01f;
    static constexpr float kFillPerFrame = 0.009f;
    static constexpr float kLoadAt = 0.9f;

    void awake() override;
    void on_enable() override;
    void update() override;

    // Whether it has asked for the new scene.
    bool loading() const { return issued_; }

    static void reset_shared() {
        _instance.reset();
        levelToLoad.clear();
    }

private:
    void Load();
    bool issued_ = false;
};

}  // namespace sk
