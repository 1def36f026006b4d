/*
 * Keeps one manager alive across scenes and answers questions about orders and levels. The order
 * lookups are static and work from the enum value alone, while the country, scene and fallback
 * target come from the stand that holds the level. Only target_of needs an instance, because the
 * target list belongs to the object.
 */
#include "core/LevelManager.h"

#include "core/StandRegistry.h"
#include "platform/engine.h"

namespace sk {

void LevelManager::awake() {
    if (_instance && _instance.get() != this) {
        // Returning before `_instance` is set keeps the first manager registered.
        engine().destroy(game_object());
        return;
    }
    _instance = this;
    game_object().keep_across_scenes = true;
}

void LevelManager::start() {
    // A copy that is not the registered manager leaves the frame rate alone.
    if (_instance.get() == this) engine().set_target_fps(120);
}

// The table is indexed by enum value, so its order must match Orders. Customer::Serve also
// searches these names for HOTDOG, PIZZA and BURGER, so renaming an entry can change which orders
// an item fits.
std::string_view LevelManager::name_of(Orders o) {
    static constexpr std::string_view names[] = {"NONE",
                                                 "HOTDOG",
                                                 "HOTDOG_YELLOW",
                                                 "HOTDOG_RED",
                                                 "COKE",
                                                 "NOODLES",
                                                 "SOUP",
                                                 "VEG_PIZZA",
                                                 "NON_VEG_PIZZA",
                                                 "ITALY_COKE",
                                                 "BURGER",
                                                 "AUS_COKE",
                                                 "FRIES",
                                                 "BURGER_TOMATO",
                                                 "BURGER_ONION",
                                                 "BURGER_CABBAGE",
                                                 "BURGER_TOMATO_ONION",
                                                 "BURGER_TOMATO_CABBAGE",
                                                 "BURGER_ONION_CABBAGE",
                                                 "BURGER_COMPLETE"};
    const auto i = static_cast<std::size_t>(o);
    // A negative value turns into a huge index and gives the empty name too.
    return i < std::size(names) ? names[i] : std::string_view{};
}

LevelManager::BoardPlace LevelManager::place_of(Orders o) {
    switch (o) {
        case Orders::NONE: return BoardPlace::None;
        case Orders::COKE:
        case Orders::SOUP:
        case Orders::ITALY_COKE:
        case Orders::AUS_COKE: return BoardPlace::Drink;
        case Orders::FRIES: return BoardPlace::Fries;
        // Any kind not listed above lands on the plate, so a new drink needs its own case.
        default: return BoardPlace::Plate;
    }
}

std::string_view LevelManager::country_of(int level) {
    const StandEntry* stand = stand_of_level(level);
    return stand ? stand->country : std::string_view{};
}

int LevelManager::scene_of(int level) {
    const StandEntry* stand = stand_of_level(level);
    return stand ? stand->scene : -1;
}

std::int32_t LevelManager::target_of(int level) const {
    // The sign is tested before the cast. With 11 entries, levels 0 to 10 read the list and level
    // 11 asks its stand.
    if (level >= 0 && static_cast<std::size_t>(level) < targetScore.size())
        return targetScore[static_cast<std::size_t>(level)];
    // Days past the balance file's list take their stand's own targets.
    const StandEntry* stand = stand_of_level(level);
    return stand ? stand->day_target(level) : 0;
}

void LevelManager::reset_shared() {
    levelNo = 11;
    envNo = "US";
    _instance.reset();
}

}  // namespace sk
