#pragma once
// The pace of the days to come: normal, or relaxed for a player who needs time. A relaxed day
// gives every customer half as much patience again, and every cooking item a perfect window
// (from done to burnt) half as long again; food is done as soon as on a normal day. The scene
// builders read it when they build a day, so a change applies from the next day on.
namespace sk {

struct DayPace {
    static constexpr float kRelaxedStretch = 1.5f;

    static inline bool relaxed = false;

    // A customer's full patience on the day being built.
    static float patience(float normal) { return relaxed ? normal * kRelaxedStretch : normal; }
    // When an item that is done after `perfect` seconds and burns after `burning` burns today.
    static float burning_time(float perfect, float burning) {
        return relaxed ? perfect + (burning - perfect) * kRelaxedStretch : burning;
    }

    static void reset_shared() { relaxed = false; }
};

}  // namespace sk
