#pragma once
// Where each country's levels are played, as its stand lists it (core/StandRegistry.h): its scene
// and the offset of its first level.
#include <optional>
#include <string_view>

namespace sk {

struct CountryScene {
    std::string_view envNo;      // "US", "China", "Italy", "Aus"
    std::string_view scene;      // the level scene's name
    int levelOffset;             // level k of the country is level offset + k overall
    std::string_view shownName;  // the country's name as the player reads it
};

// The listed country with this code, or none for any other text.
std::optional<CountryScene> country_scene(std::string_view envNo);

}  // namespace sk
