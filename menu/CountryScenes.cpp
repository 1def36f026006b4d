/*
 * Finds a country's row by exact, case-sensitive code in a constant table, so the returned pointer
 * stays valid for the whole run.
 */
#include "menu/CountryScenes.h"

namespace sk {

namespace {

constexpr CountryScene kCountries[] = {
    {"US", "US_Scene", 0, "美国"},
    {"China", "ChinaScene", 10, "中国"},
    {"Italy", "Italy_Scene", 20, "意大利"},
    {"Aus", "AustraliaScene", 30, "澳大利亚"},
};

}  // namespace

const CountryScene* country_scene(std::string_view envNo) {
    for (const auto& c : kCountries)
        if (c.envNo == envNo) return &c;
    return nullptr;
}

}  // namespace sk
