#pragma once
// The gold-bars offer: 10 gold bars for a watched video. One lives for the whole run (a later copy
// removes itself); it remembers the gold panel that asked, and grants only while that panel is open.
#include <cstdint>

#include "platform/component.h"
#include "platform/ref.h"

namespace sk {

class GoldPanel;

class InAppManager final : public Component {
public:
    static constexpr std::int32_t kGoldPerVideo = 10;

    static inline Ref<InAppManager> Instance;

    // The run's offer, made the first time it is needed.
    static InAppManager& ensure(Engine& e);

    void awake() override;
    void Buy10GoldBars(GoldPanel* asking = nullptr);
    void Buy10GoldBarsCallBack();

    static void reset_shared() { Instance.reset(); }

private:
    Ref<GoldPanel> asking_;
};

}  // namespace sk
