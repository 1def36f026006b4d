/*
 * Turns a country code into its scene details; a stand whose first level is 11 gets offset 10.
 */
#include "menu/CountryScenes.h"

#include "core/StandRegistry.h"

namespace sk {

std::optional<CountryScene> country_scene(std::string_view envNo) {
    const StandEntry* stand = stand_of_country(envNo);
    if (!stand) return std::nullopt;
    return CountryScene{stand->country, stand->sceneName, stand->firstLevel - 1, stand->shownName};
}

}  // namespace sk
