/*
 * Holds the fixed list of scrambled counter keys and tests whether a given key is one of them or
 * matches the fridge pattern.
 */
#include "core/progress/ScrambledCounterKeys.h"

#include <algorithm>
#include <array>

namespace sk {
namespace {

// A new counter with a fixed name needs a row here, or is_scrambled_counter_key returns false for
// it.
constexpr auto keys = std::to_array<std::string_view>({
    "Golds", "TotalScore",
    "Cupcake", "Handcuff",
    "USLevels", "ChinaLevels", "ItalyLevels", "AusLevels",
    "USStars", "ChinaStars", "ItalyStars", "AusStars",
    "PlateUpgrade", "GrillsUpgrade", "USCokeUpgrade",
    "ChinaPlateUpgrade", "ChinaBowlsUpgrade", "ChinaPansUpgrade", "ChinaSoupContainerUpgrade",
    "ItalyPlateUpgrade", "ItalyCokeUpgrade", "OvenUpgrade",
    "AusPlateUpgrade", "FriesUpgrade", "AusCokeUpgrade", "AusGrillsUpgrade",
});

}  // namespace

std::span<const std::string_view> scrambled_counter_keys() { return keys; }

bool is_scrambled_counter_key(std::string_view key) {
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) return true;
    // A fridge key passes this test but is absent from the span above.
    return key.find("ItalyFridge") != std::string_view::npos && key.ends_with("Upgrade");
}

}  // namespace sk
