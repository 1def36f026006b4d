/*
 * Keeps pointers to the stand entries in a fixed array sorted by first level, and answers lookups
 * by scanning it. Registration checks an entry against the rules and the stands already listed,
 * and aborts the program if it fails, so lookups can rely on distinct countries, scenes and days.
 * A lookup without a match gives null.
 */
#include "core/StandRegistry.h"

#include <cstdlib>

#include <spdlog/spdlog.h>

#include "core/GuidePopup.h"

namespace sk {

namespace {

// Constant-initialised, so listing from another file's start-up code always finds it ready.
constinit std::array<const StandEntry*, 8> gStands{};
constinit std::size_t gStandCount = 0;

// Runs before main(): a listing that cannot hold is a build mistake.
[[noreturn]] void refuse(const StandEntry& stand, std::string_view why) {
    spdlog::critical("stand '{}' (levels from {}): {}", stand.country, stand.firstLevel, why);
    std::abort();
}

}  // namespace

const GuidedStart* StandEntry::guided_start(int level) const {
    for (const GuidedStart& g : guidedStarts)
        if (g.level == level) return &g;
    return nullptr;
}

std::int32_t StandEntry::day_target(int level) const {
    // For a stand starting at level 11, level 13 reads index 2. An empty list fails the size test
    // and gives 0, as does a level outside the stand's ten.
    return holds(level) && dayTargets.size() == kLevels ? dayTargets[static_cast<std::size_t>(level - firstLevel)] : 0;
}

void StandEntry::open_guide_popup(GuidePopup& popup, std::string_view message, bool upArrow, bool isCoke,
                                  std::int32_t posNo, std::int32_t clickToGo) const {
    popup.OpenPopupOn(guidePlacement, message, upArrow, isCoke, posNo, clickToGo);
}

bool register_stand(const StandEntry& stand) {
    if (gStandCount == gStands.size()) refuse(stand, "more stands than the list holds");
    // First levels can only be 1, 11, 21 and so on, so stands with different first levels never
    // share a level.
    if (stand.country.empty() || stand.firstLevel < 1 || stand.firstLevel % StandEntry::kLevels != 1)
        refuse(stand, "a stand needs a country key and days that start at a level ending in 1");
    if (!stand.dayTargets.empty() && stand.dayTargets.size() != StandEntry::kLevels)
        refuse(stand, "its own day targets must be one a day, ten");
    for (std::size_t i = 0; i < gStandCount; ++i) {
        const StandEntry& other = *gStands[i];
        if (other.country == stand.country || other.scene == stand.scene || other.firstLevel == stand.firstLevel)
            refuse(stand, "its country, scene or days are another stand's");
    }
    // Kept in the order of their days.
    std::size_t at = gStandCount;
    // The order in which source files initialise is not fixed, so each entry is sorted in on
    // arrival: with 1 and 21 listed, adding 11 moves 21 up a slot and takes its place.
    while (at > 0 && gStands[at - 1]->firstLevel > stand.firstLevel) {
        gStands[at] = gStands[at - 1];
        --at;
    }
    gStands[at] = &stand;
    ++gStandCount;
    return true;
}

std::span<const StandEntry* const> registered_stands() { return {gStands.data(), gStandCount}; }

const StandEntry* stand_of_level(int level) {
    for (const StandEntry* s : registered_stands())
        if (s->holds(level)) return s;
    return nullptr;
}

const StandEntry* stand_of_scene(int scene) {
    for (const StandEntry* s : registered_stands())
        if (s->scene == scene) return s;
    return nullptr;
}

const StandEntry* stand_of_country(std::string_view country) {
    for (const StandEntry* s : registered_stands())
        if (s->country == country) return s;
    return nullptr;
}

// Gives null across a gap: after levels 1 to 10 only a stand holding level 11 counts.
const StandEntry* stand_after(const StandEntry& stand) { return stand_of_level(stand.last_level() + 1); }

int last_listed_level() { return gStandCount == 0 ? 0 : gStands[gStandCount - 1]->last_level(); }

}  // namespace sk
