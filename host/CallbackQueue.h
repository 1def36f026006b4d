#pragma once
// Host callbacks waiting for the frame after the one they were sent in: the engine takes
// them between frames, so an answer never arrives inside the call that asked for it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/host.h"

namespace sk {

class CallbackQueue {
public:
    // Sent during (or after) frame `frame`.
    void push(HostCallback callback, std::uint64_t frame);
    // Moves every callback sent before `frame` into `out`, oldest first.
    void take_before(std::uint64_t frame, std::vector<HostCallback>& out);
    std::size_t size() const { return waiting_.size(); }

private:
    struct Waiting {
        HostCallback callback;
        std::uint64_t frame;
    };
    std::vector<Waiting> waiting_;
};

}  // namespace sk
