/*
 * Claiming a slot stamps it with a new generation and packs both into the id; resolving an id
 * unpacks them and compares.
 */
#include "platform/audio/voice_slots.h"

#include <algorithm>
#include <limits>

namespace sk {

VoiceSlots::VoiceSlots(int count)
    : slots_(static_cast<std::size_t>(std::max(count, 1))),
      // Largest generation whose packed id still fits in an int.
      max_generation_(std::numeric_limits<int>::max() / std::max(count, 1) - 1) {}

VoiceId VoiceSlots::claim(int slot, bool loop, float volume, SoundGroup group) {
    Slot& s = slots_[static_cast<std::size_t>(slot)];
    // Generations restart at 1, as 0 marks a slot never used.
    s.generation = s.generation >= max_generation_ ? 1 : s.generation + 1;
    s.started = ++starts_;
    s.loop = loop;
    s.live = true;
    s.pan = 0.0f;
    s.volume = volume;
    s.group = group;
    // With 32 slots, generation 2 in slot 5 gives 69; slot_of recovers 69 % 32 = 5 and 69 / 32 =
    // 2.
    return s.generation * count() + slot;
}

void VoiceSlots::release(int slot) { slots_[static_cast<std::size_t>(slot)].live = false; }

int VoiceSlots::slot_of(VoiceId voice) const {
    if (voice < 0) return -1;
    const int slot = voice % count();
    const Slot& s = slots_[static_cast<std::size_t>(slot)];
    if (!s.live || s.generation != voice / count()) return -1;
    return slot;
}

}  // namespace sk
