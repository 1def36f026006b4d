#pragma once
// A fixed set of voice slots behind voice ids. An id packs the slot index with the slot's
// generation at the time the voice started, so the id of a voice that has ended never
// matches the next voice that reuses its slot. Nothing here allocates after construction.
#include <cstdint>
#include <vector>

#include "platform/audio/audio_device.h"

namespace sk {

class VoiceSlots {
public:
    explicit VoiceSlots(int count);

    int count() const { return static_cast<int>(slots_.size()); }

    // Slot for a new voice: the first one `busy` says is free; otherwise the busy one-shot
    // that started longest ago (its voice will be cut); -1 when every slot holds a loop.
    template <class Busy>
    int choose(Busy&& busy) const {
        int oldest = -1;
        for (int i = 0; i < count(); ++i) {
            if (!busy(i)) return i;
            const Slot& s = slots_[static_cast<std::size_t>(i)];
            if (!s.loop && (oldest < 0 || s.started < slots_[static_cast<std::size_t>(oldest)].started)) oldest = i;
        }
        return oldest;
    }

    // Starts a new voice in `slot` and returns its id.
    VoiceId claim(int slot, bool loop, float volume = 1, SoundGroup group = SoundGroup::Effects);
    // The voice in `slot` is over; its id stops resolving.
    void release(int slot);
    // Slot of a voice that is still live, or -1 for bad, stale or released ids.
    int slot_of(VoiceId voice) const;

    bool live(int slot) const { return slots_[static_cast<std::size_t>(slot)].live; }
    bool loops(int slot) const { return slots_[static_cast<std::size_t>(slot)].loop; }
    float pan(int slot) const { return slots_[static_cast<std::size_t>(slot)].pan; }
    void set_pan(int slot, float pan) { slots_[static_cast<std::size_t>(slot)].pan = pan; }
    float volume(int slot) const { return slots_[static_cast<std::size_t>(slot)].volume; }
    SoundGroup group(int slot) const { return slots_[static_cast<std::size_t>(slot)].group; }

private:
    struct Slot {
        int generation = 0;  // 0: never used
        std::uint64_t started = 0;
        bool loop = false;
        bool live = false;
        float pan = 0.0f;
        float volume = 1.0f;  // the voice's own, before its group's
        SoundGroup group = SoundGroup::Effects;
    };
    std::vector<Slot> slots_;
    std::uint64_t starts_ = 0;
    int max_generation_;
};

}  // namespace sk
