#pragma once
// Starts the ten level buttons' animations one after the other when the panel is shown.
#include <array>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/task.h"

namespace sk {

class LevelAnimation final : public Component {
public:
    Ref<GameObject> level1, level2, level3, level4, level5, level6, level7, level8, level9, level10;
    float timervalue = 0.1f;

    LevelAnimation();
    void on_enable() override;
    void on_disable() override;
    Task StartButtons();

private:
    std::array<Ref<GameObject>*, 10> levels();
};

}  // namespace sk
