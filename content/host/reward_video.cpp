#include "content/host/reward_video.h"

#include "content/canvas.h"
#include "host/RewardVideoOverlay.h"

namespace sk {

namespace {

GameObject* build_reward_video(Engine& e, GameObject* /*parent*/) {
    // Its own canvas above the game's, whatever panel the game has open.
    GameObject& root = make_canvas(e, kRewardVideoTemplate, kRewardVideoCanvasOrder);
    auto& video = root.add<RewardVideoOverlay>();
    video.seconds = 5;

    // Takes every touch on the screen, so nothing of the game reacts while the video plays.
    GameObject& blocker = make_element(e, "Blocker", root, {0, 0}, {1920, 1080});
    add_image(blocker, "", rgb(0x101018, 0.92f));
    blocker.get<RectTransform>()->raycast_target = true;

    GameObject& screen = make_element(e, "Screen", root, {0, 40}, {1280, 720});
    add_image(screen, "ui/panel");
    GameObject& title = make_element(e, "Title", screen, {0, 120}, {1100, 120});
    add_label(title, "<b>奖励视频</b>", 72, rgb(0x5a2e0c));
    GameObject& note = make_element(e, "Note", screen, {0, 0}, {1100, 90});
    add_label(note, "看完视频即可领取奖励", 44, rgb(0x5a2e0c));
    GameObject& count = make_element(e, "Countdown", screen, {0, -110}, {600, 80});
    video.countdownText = &add_label(count, "", 48, rgb(0xb8430f));
    GameObject& bar = make_element(e, "Progress", screen, {0, -230}, {1000, 36});
    video.progress = &bar.add<Slider>();

    video.skipButton = &make_button(e, "Skip", root, {800, 460}, {240, 100}, "ui/button", "跳过", 44);
    video.closeButton = &make_button(e, "Close", root, {0, -420}, {460, 130}, "ui/button", "领取奖励", 52);
    return &root;
}

}  // namespace

void register_reward_video_template(Engine& e) {
    if (!e.has_template(kRewardVideoTemplate)) e.register_template(kRewardVideoTemplate, build_reward_video);
}

}  // namespace sk
