#include "host/RewardVideoOverlay.h"

#include <cmath>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "platform/engine.h"

namespace sk {

void RewardVideoOverlay::awake() {
    remaining_ = seconds;
    if (skipButton) skip_click_ = skipButton->add_click([this] { Skip(); });
    if (closeButton) {
        close_click_ = closeButton->add_click([this] { Close(); });
        closeButton->game_object().set_active(false);
    }
    show_time();
}

void RewardVideoOverlay::update() {
    // Stopping once finished means the button swap below runs a single time.
    if (closed_ || finished()) return;
    // Real time: the video plays on while the game's clock is stopped.
    remaining_ -= engine().time().unscaled_delta;
    show_time();
    if (!finished()) return;
    if (skipButton) skipButton->game_object().set_active(false);
    if (closeButton) closeButton->game_object().set_active(true);
}

void RewardVideoOverlay::show_time() {
    // With 2 of 5 seconds left the fill is 1 - 2/5 = 0.6; a zero length counts as full and avoids
    // the division.
    if (progress) progress->fill_amount = seconds > 0 ? 1 - remaining() / seconds : 1;
    if (!countdownText) return;
    if (finished())
        countdownText->set_text("视频播放完毕");
    else
        countdownText->set_text(fmt::format("{} 秒", static_cast<int>(std::ceil(remaining_))));
}

void RewardVideoOverlay::Skip() {
    if (closed_) return;
    closed_ = true;
    spdlog::debug("reward video skipped: no reward");
    engine().destroy(game_object());
}

void RewardVideoOverlay::Close() {
    if (closed_ || !finished()) return;
    // Set before on_watched, so a Skip or Close made from inside the callback returns at once.
    closed_ = true;
    spdlog::debug("reward video watched");
    if (on_watched) on_watched();
    engine().destroy(game_object());
}

void RewardVideoOverlay::on_destroy() {
    if (skipButton) skipButton->remove_click(skip_click_);
    if (closeButton) closeButton->remove_click(close_click_);
}

}  // namespace sk
