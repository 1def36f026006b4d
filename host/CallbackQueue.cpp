/*
 * Keeps callbacks with their frame numbers and hands out the older ones, closing the gaps in
 * place.
 */
#include "host/CallbackQueue.h"

namespace sk {

void CallbackQueue::push(HostCallback callback, std::uint64_t frame) {
    waiting_.push_back({std::move(callback), frame});
}

void CallbackQueue::take_before(std::uint64_t frame, std::vector<HostCallback>& out) {
    // `kept` is the next slot to fill; the index test below avoids moving an element onto itself.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < waiting_.size(); ++i) {
        if (waiting_[i].frame < frame)
            out.push_back(std::move(waiting_[i].callback));
        else if (i != kept++)
            waiting_[kept - 1] = std::move(waiting_[i]);
    }
    waiting_.resize(kept);
}

}  // namespace sk
