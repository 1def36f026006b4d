#pragma once
// The desktop's stand-in for a rewarded video: a full-screen overlay above the game that
// counts down in real time (the game may be paused), can be skipped for no reward, and at
// the end offers a close button that grants the reward.
#include <functional>
#include <span>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace sk {

// The template the desktop host opens for each video.
inline constexpr const char* kRewardVideoTemplate = "RewardVideoStandIn";
// Above every canvas of the game.
inline constexpr int kRewardVideoCanvasOrder = 10000;

class RewardVideoOverlay final : public Component {
public:
    float seconds = 5;  // length of the video, real seconds
    Ref<Label> countdownText;
    Ref<Image> progress;  // filled from the left as the video plays
    Ref<Button> skipButton;   // shown while the video plays: ends it with no reward
    Ref<Button> closeButton;  // shown at the end: grants the reward
    // Set by the host: the video was watched to the end and closed.
    std::function<void()> on_watched;

    void awake() override;
    void update() override;
    void on_destroy() override;

    void Skip();
    void Close();
    bool finished() const { return remaining_ <= 0; }
    float remaining() const { return remaining_ > 0 ? remaining_ : 0; }

private:
    void show_time();
    float remaining_ = 0;
    bool closed_ = false;
    int skip_click_ = 0;
    int close_click_ = 0;
};

}  // namespace sk
