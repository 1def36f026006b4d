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

    // Drawn like the game's other panels: the rounded panel, its title on a ribbon across the top
    // edge, a rounded bar, and the claim button inside the panel.
    constexpr Rgba kInk = rgb(0x4A2412);
    GameObject& screen = make_element(e, "Screen", root, {0, 0}, {1200, 700});
    add_image(screen, "hud/panel");
    GameObject& ribbon = make_element(e, "Heading", screen, {0, 335}, {640, 150});
    add_image(ribbon, "hud/banner");
    GameObject& title = make_element(e, "Title", ribbon, {0, 6}, {460, 100});
    add_label(title, "<b>奖励视频</b>", 64, rgb(0xFFF4DC));
    GameObject& note = make_element(e, "Note", screen, {0, 150}, {1000, 80});
    add_label(note, "看完视频即可领取奖励", 48, kInk);
    GameObject& count = make_element(e, "Countdown", screen, {0, 50}, {600, 80});
    video.countdownText = &add_label(count, "", 52, rgb(0xC0392B));
    GameObject& back = make_element(e, "ProgressBack", screen, {0, -60}, {860, 64});
    add_image(back, "hud/bar-back");
    GameObject& bar = make_element(e, "Progress", back, {0, 0}, {826, 40});
    Image& progress = add_image(bar, "hud/bar-fill");
    progress.fill = FillMethod::Horizontal;
    progress.fill_amount = 0;
    video.progress = &progress;

    video.skipButton = &make_button(e, "Skip", screen, {0, -210}, {300, 104}, "hud/button-orange", "跳过", 48);
    // Said beside the skip, while it can be pressed: only a video watched to the end rewards.
    GameObject& skipNote = make_element(e, "SkipNote", video.skipButton->game_object(), {0, 90}, {900, 54});
    add_label(skipNote, "只有看完视频才有奖励，跳过不会获得奖励", 34, kInk);
    video.closeButton = &make_button(e, "Close", screen, {0, -210}, {420, 116}, "hud/button-green", "领取奖励", 52);
    return &root;
}

}  // namespace

void register_reward_video_template(Engine& e) {
    if (!e.has_template(kRewardVideoTemplate)) e.register_template(kRewardVideoTemplate, build_reward_video);
}

}  // namespace sk
