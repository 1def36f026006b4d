#pragma once
// The level being played and its target, kept for the whole run. One live object: a later
// copy (the menu scene loaded again) removes itself and leaves the first one's targets.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"

namespace sk {

class LevelManager final : public Component {
public:
    // What a customer can ask for. Each kind has one place on the customer's board.
    enum class Orders : std::int32_t {
        NONE = 0,
        HOTDOG = 1,
        HOTDOG_YELLOW = 2,
        HOTDOG_RED = 3,
        COKE = 4,
        NOODLES = 5,
        SOUP = 6,
        VEG_PIZZA = 7,
        NON_VEG_PIZZA = 8,
        ITALY_COKE = 9,
        BURGER = 10,
        AUS_COKE = 11,
        FRIES = 12,
        BURGER_TOMATO = 13,
        BURGER_ONION = 14,
        BURGER_CABBAGE = 15,
        BURGER_TOMATO_ONION = 16,
        BURGER_TOMATO_CABBAGE = 17,
        BURGER_ONION_CABBAGE = 18,
        BURGER_COMPLETE = 19,
    };
    enum class BoardPlace { None, Plate, Drink, Fries };

    // Indexed by levelNo (entry 0 unused); filled by the scene that holds the manager.
    std::vector<std::int32_t> targetScore;
    std::vector<std::int32_t> expertScore;

    static inline std::int32_t levelNo = 11;
    // The country whose scene is shown ("US", "China", "Italy", "Aus").
    static inline std::string envNo = "US";
    static inline Ref<LevelManager> _instance;

    void awake() override;
    void start() override;

    static std::string_view name_of(Orders o);
    static BoardPlace place_of(Orders o);
    // The level within its country, 1 to 10, and the level digit (0 for a tenth level).
    static int level_in_country(int level) { return level % 10 == 0 ? 10 : level % 10; }
    static int level_digit(int level) { return level % 10; }
    // The country key of the stand whose days hold `level` ("US" for 1-10, ...), empty for none.
    static std::string_view country_of(int level);
    // Scene number of the level's stand, or -1 when no stand holds the level.
    static int scene_of(int level);
    // The target of `level`: the balance file's, past its list the stand's own, or else 0.
    std::int32_t target_of(int level) const;

    static void reset_shared();
};

}  // namespace sk
