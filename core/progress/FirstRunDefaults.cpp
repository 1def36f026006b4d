/*
 * Fills a store that lacks the marker key with starting values taken from one table. Each row
 * names a key, how it is stored and its value for either starting place; the writer walks the rows
 * in order inside one batch, skips keys already present and picks the store call by the row's
 * form. Scrambled rows draw from the shared random source as they are written, so reordering rows
 * changes the texts produced from a given seed.
 */
#include "core/progress/FirstRunDefaults.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "core/progress/ScrambledCounter.h"

namespace sk {
namespace {

enum class Form { Counter, Text, Int };

// Counter and Int rows use the two numbers, Text rows only `text`. A row with level_writes false
// is skipped when a level scene starts the game, so its level_value is never read.
struct Default {
    std::string_view key;
    Form form;
    std::int32_t menu_value = 0;
    std::int32_t level_value = 0;
    std::string_view text = {};
    bool level_writes = true;
};

constexpr Default counter(std::string_view key) { return {key, Form::Counter}; }
constexpr Default text(std::string_view key, std::string_view value) { return {key, Form::Text, 0, 0, value}; }
// The value is the same for both starting places, 1 unless the row gives another, and is stored as
// a plain int, not scrambled.
constexpr Default owned(std::string_view key, std::int32_t value = 1) { return {key, Form::Int, value, value}; }

// In the order they are written.
constexpr std::array defaults = {
    Default{"Golds", Form::Counter, 1, 0},
    Default{"TotalScore", Form::Counter, 100, 0},
    counter("Cupcake"),
    counter("Handcuff"),
    counter("GrillsUpgrade"),
    counter("USCokeUpgrade"),
    counter("PlateUpgrade"),
    counter("USStars"),
    counter("USLevels"),
    text("US_TableCover", "US/base-flat-1"),
    text("US_TableTop", "US/top-floor-1"),
    owned("US/base-flat-1"),
    owned("US/top-floor-1"),
    counter("AusLevels"),
    counter("ItalyLevels"),
    counter("ChinaLevels"),
    counter("ItalyStars"),
    text("Italy_TableCover", "Italy/1"),
    text("Italy_TableTop", "Italy/top-strip-1"),
    counter("ItalyPlateUpgrade"),
    counter("ItalyCokeUpgrade"),
    counter("OvenUpgrade"),
    owned("Italy/1"),
    owned("Italy/top-strip-1"),
    counter("ChinaStars"),
    text("China_TableCover", "China/1"),
    text("China_TableTop", "China/a-1"),
    counter("ChinaPlateUpgrade"),
    counter("ChinaBowlsUpgrade"),
    counter("ChinaPansUpgrade"),
    counter("ChinaSoupContainerUpgrade"),
    owned("China/1"),
    owned("China/a-1"),
    counter("AusStars"),
    text("Aus_TableCover", "Aus/1"),
    text("Aus_TableTop", "Aus/top-shed-1"),
    counter("AusPlateUpgrade"),
    counter("FriesUpgrade"),
    counter("AusCokeUpgrade"),
    counter("AusGrillsUpgrade"),
    owned("Aus/1"),
    owned("Aus/top-shed-1", 3),
    Default{"Upgrade2", Form::Int, 1, 0, {}, false},
};

}  // namespace

// A level start stores both currencies as 0 and also writes the marker, so a later menu call
// returns false and does not add the 1 gold bar and 100 coins.
bool write_first_run_defaults(PrefStore& store, Random& random, FirstRunVariant variant) {
    if (store.has_key("PlateUpgrade")) return false;
    const bool menu = variant == FirstRunVariant::Menu;
    // All or nothing: "PlateUpgrade" marks the defaults as written, so a run stopped half-way
    // must not leave it behind without the rest.
    PrefBatch batch(store);
    bool wrote = false;
    for (const Default& item : defaults) {
        if (!menu && !item.level_writes) continue;
        // A lost marker must not cost the player what the other keys still hold (coins, gold
        // bars, levels): only what is missing gets its first value.
        if (store.has_key(item.key)) continue;
        // Past the first check this is reached at least once, because the missing "PlateUpgrade"
        // is itself a row that both variants write.
        wrote = true;
        const std::int32_t value = menu ? item.menu_value : item.level_value;
        switch (item.form) {
        case Form::Counter:
            set_counter(store, item.key, value, random);
            break;
        case Form::Text:
            store.set_string(item.key, item.text);
            break;
        case Form::Int:
            store.set_int(item.key, value);
            break;
        }
    }
    return wrote;
}

}  // namespace sk
