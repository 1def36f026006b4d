#pragma once
// The game's numbers that designers tune: level targets, prices, patience, intervals. They
// live in content/balance.json and are checked when the game starts: a missing or bad value
// stops the start with the file, the key and the problem.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace sk {

struct BalanceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// How a stand's day runs: how often customers come and how long they wait. A country may give
// each of its ten levels its own interval and patience, so later days can ask for more.
struct StandDays {
    float customerInterval = 5;               // seconds between automatic arrivals
    std::vector<float> customerWaitingTimes;  // full patience of each customer look, seconds
    std::vector<float> levelIntervals;        // per level of the country (1 to 10), or empty: the one interval
    std::vector<float> levelPatience;         // per level, a factor on every look's patience, or empty: 1

    // The day values of a level (1 to 40; only its place in its country counts).
    float interval_at(int level) const;
    float patience_factor_at(int level) const;
};

struct UsBalance : StandDays {
    std::int32_t cokePrice = 0;
    std::int32_t lessBakedHotdog = 0;  // a hot dog whose sausage was taken off early
    std::int32_t perfectHotDog = 0;
    std::int32_t coinIncreaseSpeed = 300;  // coins a second of the doubled-reward count-up
};

struct ChinaBalance : StandDays {
    std::int32_t soupPrice = 0;
    std::int32_t lessBakedNoodlesPrice = 0;  // noodles ladled out before they were done
    std::int32_t perfectNoodlesPrice = 0;
};

struct ItalyBalance : StandDays {
    std::int32_t cokePrice = 0;
    std::int32_t lessBakedPizza = 0;  // a pizza taken out before it has baked
    std::int32_t perfectPizza = 0;
};

// The Australia burger stand's prices and day values.
struct AusBalance : StandDays {
    std::int32_t cokePrice = 0;
    std::int32_t lessBakedBurger = 0;  // a burger whose patty was taken off early
    std::int32_t perfectBurger = 0;
    std::int32_t friesPrice = 0;
};

struct BalanceData {
    // Coins a day must earn, by levelNo (entry 0 unused, 1..40 the levels).
    std::vector<std::int32_t> targets;
    UsBalance us;
    ChinaBalance china;
    ItalyBalance italy;
    AusBalance aus;
};

// Reads and checks the file; throws BalanceError naming the file, the key and the problem.
BalanceData load_balance(const std::string& path);
// content/balance.json of the installed game (next to the assets).
std::string default_balance_path();

}  // namespace sk
