/*
 * Loads the balance file into a BalanceData, or throws a BalanceError naming the file and, where
 * there is one, the key at fault. The text is parsed first, with a tracker following the current
 * key; then a Reader fetches each value by its dotted path and checks type and range. Rules that
 * tie prices together come after the single values are read. The first problem ends the load, so a
 * caller gets complete, checked data or none. The per-level lookups fall back to a general value
 * where no list was given.
 */
#include "core/BalanceData.h"

#include <fmt/format.h>
#include <cstdint>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "core/LevelManager.h"
#include "platform/gfx/backend.h"

namespace sk {

namespace {

// Looks up values by dotted key and checks them. It holds the parsed document by reference, so the
// document must outlive the reader.
class Reader {
public:
    Reader(std::string file, const nlohmann::json& root) : file_(std::move(file)), root_(root) {}

    // Does not return, which lets each check below go straight on to use the value.
    [[noreturn]] void fail(const std::string& key, const std::string& problem) const {
        throw BalanceError(fmt::format("{}: key '{}': {}", file_, key, problem));
    }

    // Lets optional keys be told apart from missing ones: a step that is absent, or that would go
    // into something other than an object, answers false instead of throwing. A key present with
    // the value null still counts as there, and then fails its type check.
    bool has(const std::string& key) const {
        const nlohmann::json* node = &root_;
        std::size_t start = 0;
        while (true) {
            const auto dot = key.find('.', start);
            const std::string part = key.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
            if (!node->is_object() || !node->contains(part)) return false;
            node = &(*node)[part];
            if (dot == std::string::npos) return true;
            start = dot + 1;
        }
    }

    // Goes one name per round: "US.cokePrice" steps into "US", then into "cokePrice". A failure
    // reports the whole key, whichever part of it was missing.
    const nlohmann::json& at(const std::string& key) const {
        const nlohmann::json* node = &root_;
        std::size_t start = 0;
        while (start <= key.size()) {
            const auto dot = key.find('.', start);
            const std::string part = key.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
            // The test must come before the lookup, because indexing a const JSON object by a name
            // it does not hold is undefined behaviour.
            if (!node->is_object() || !node->contains(part)) fail(key, "missing");
            node = &(*node)[part];
            if (dot == std::string::npos) break;
            start = dot + 1;
        }
        return *node;
    }

    // A whole number that fits 64 bits; a larger one fails as out of range.
    std::int64_t whole(const std::string& key, const nlohmann::json& v) const {
        if (!v.is_number_integer()) fail(key, fmt::format("must be a whole number, got {}", v.dump()));
        // The parser keeps non-negative whole numbers as unsigned. Without this test,
        // 18446744073709551615 would turn into -1 and be reported as a value nobody wrote.
        if (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
            fail(key, fmt::format("is out of range, got {}", v.dump()));
        return v.get<std::int64_t>();
    }

    // Both bounds are inclusive and must themselves fit 32 bits, or the final cast would cut the
    // number. The largest bound used below is 10,000,000.
    std::int32_t integer(const std::string& key, std::int64_t lo, std::int64_t hi) const {
        const auto n = whole(key, at(key));
        if (n < lo || n > hi) fail(key, fmt::format("must be from {} to {}, got {}", lo, hi, n));
        return static_cast<std::int32_t>(n);
    }

    // Whole numbers pass too, so 3 reads as 3.0. The range is checked in double, before the value
    // is narrowed to float.
    float number(const std::string& key, double lo, double hi) const {
        const auto& v = at(key);
        if (!v.is_number()) fail(key, fmt::format("must be a number, got {}", v.dump()));
        const auto n = v.get<double>();
        if (n < lo || n > hi) fail(key, fmt::format("must be from {} to {}, got {}", lo, hi, n));
        return static_cast<float>(n);
    }

    // The count is a minimum, so longer lists pass; callers that need an exact length check it
    // themselves. A bad entry is reported with its index from 0, such as
    // "US.customerWaitingTimes[2]".
    std::vector<float> numbers(const std::string& key, std::size_t min_count, double lo, double hi) const {
        const auto& v = at(key);
        if (!v.is_array()) fail(key, "must be a list of numbers");
        if (v.size() < min_count) fail(key, fmt::format("must hold at least {} numbers, holds {}", min_count, v.size()));
        std::vector<float> out;
        for (std::size_t i = 0; i < v.size(); ++i) {
            const std::string item = fmt::format("{}[{}]", key, i);
            if (!v[i].is_number()) fail(item, fmt::format("must be a number, got {}", v[i].dump()));
            const auto n = v[i].get<double>();
            if (n < lo || n > hi) fail(item, fmt::format("must be from {} to {}, got {}", lo, hi, n));
            out.push_back(static_cast<float>(n));
        }
        return out;
    }

    // Unlike the list of floats, this one must have exactly the given length.
    std::vector<std::int32_t> integers(const std::string& key, std::size_t count, std::int64_t lo, std::int64_t hi) const {
        const auto& v = at(key);
        if (!v.is_array()) fail(key, "must be a list of whole numbers");
        if (v.size() != count) fail(key, fmt::format("must hold {} numbers, holds {}", count, v.size()));
        std::vector<std::int32_t> out;
        for (std::size_t i = 0; i < v.size(); ++i) {
            const std::string item = fmt::format("{}[{}]", key, i);
            const auto n = whole(item, v[i]);
            if (n < lo || n > hi) fail(item, fmt::format("must be from {} to {}, got {}", lo, hi, n));
            out.push_back(static_cast<std::int32_t>(n));
        }
        return out;
    }

private:
    std::string file_;
    const nlohmann::json& root_;
};

// A zero interval or patience would bring customers every frame or send them off at once.
void read_days(const Reader& r, const std::string& country, StandDays& days) {
    days.customerInterval = r.number(country + ".customerInterval", 0.5, 120);
    days.customerWaitingTimes = r.numbers(country + ".customerWaitingTimes", 6, 5, 600);
    // The per-level lists are optional. When a key is absent the list is left as it was, and the
    // lookups use their general value for levels beyond its end.
    if (r.has(country + ".levelIntervals")) {
        days.levelIntervals = r.numbers(country + ".levelIntervals", 10, 0.5, 120);
        // The read above only guarantees at least 10 entries, so this turns down 11 or more.
        if (days.levelIntervals.size() != 10) r.fail(country + ".levelIntervals", "must hold one interval per level, 10");
    }
    if (r.has(country + ".levelPatience")) {
        days.levelPatience = r.numbers(country + ".levelPatience", 10, 0.2, 5);
        if (days.levelPatience.size() != 10) r.fail(country + ".levelPatience", "must hold one factor per level, 10");
    }
}

// Follows the parser through the file, so a value it cannot take (a number past what a double
// holds, such as 1e999) is reported under the key it was given for.
class KeyTracker {
public:
    // Called by the parser at each step. One frame is kept for each object or list still open, and
    // returning true keeps the parsed value in the result.
    bool operator()(int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        switch (event) {
        case Event::object_start:
            frames_.push_back({false, {}, 0});
            break;
        case Event::array_start:
            frames_.push_back({true, {}, 0});
            break;
        case Event::key:
            if (!frames_.empty() && parsed.is_string()) frames_.back().key = parsed.get<std::string>();
            break;
        case Event::object_end:
        case Event::array_end:
            // The closed container is itself one item of whatever encloses it, so its frame goes
            // first and the parent's index moves on afterwards. In the other order the closing
            // list would count itself.
            if (!frames_.empty()) frames_.pop_back();
            next_item();
            break;
        case Event::value:
            next_item();
            break;
        }
        return true;
    }

    // The key being read, as the checks name keys ("US.customerWaitingTimes[2]").
    std::string key() const {
        // Joins the open frames from the outside in. With "US" and "customerWaitingTimes" as keys
        // and two list values already read, the index stands at 2 and the result is
        // "US.customerWaitingTimes[2]".
        std::string out;
        for (const Frame& f : frames_) {
            if (f.array)
                out += fmt::format("[{}]", f.index);
            else if (!f.key.empty())
                out += (out.empty() ? "" : ".") + f.key;
        }
        return out.empty() ? std::string("(top)") : out;
    }

private:
    // An object frame uses the key and a list frame the index; the other field stays at its
    // initial value.
    struct Frame {
        bool array;
        std::string key;
        std::size_t index;
    };
    // Moves on only inside a list. In an object the next key event replaces the name instead.
    void next_item() {
        if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
    }
    std::vector<Frame> frames_;
};

}  // namespace

// Entry 0 belongs to the first level of a country, so its third level reads entry 2. A level below
// 1, an empty list or an index past the end gives customerInterval; a negative index becomes a
// huge unsigned one and fails the size test.
float StandDays::interval_at(int level) const {
    const auto i = static_cast<std::size_t>(LevelManager::level_in_country(level) - 1);
    return level >= 1 && i < levelIntervals.size() ? levelIntervals[i] : customerInterval;
}

// Same lookup as the interval, with 1 as the fallback, a factor that changes nothing.
float StandDays::patience_factor_at(int level) const {
    const auto i = static_cast<std::size_t>(LevelManager::level_in_country(level) - 1);
    return level >= 1 && i < levelPatience.size() ? levelPatience[i] : 1.0f;
}

BalanceData load_balance(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw BalanceError(fmt::format("{}: cannot be read", path));
    nlohmann::json root;
    auto tracker = std::make_shared<KeyTracker>();
    // A parse_error is also a json exception, so its handler has to come first. The second handler
    // takes errors such as a number too large for a double, and adds the key from the tracker.
    try {
        // The parser copies its callback; the copies share one tracker.
        root = nlohmann::json::parse(in, [tracker](int depth, nlohmann::json::parse_event_t event,
                                                   nlohmann::json& parsed) { return (*tracker)(depth, event, parsed); });
    } catch (const nlohmann::json::parse_error& e) {
        throw BalanceError(fmt::format("{}: not valid JSON: {}", path, e.what()));
    } catch (const nlohmann::json::exception& e) {
        throw BalanceError(fmt::format("{}: key '{}': {}", path, tracker->key(), e.what()));
    }
    const Reader r(path, root);
    BalanceData d;
    // The list is written for levels 1 to 40; entry 0 is kept unused so it indexes by levelNo.
    d.targets = r.integers("targets", 40, 1, 10'000'000);
    d.targets.insert(d.targets.begin(), 0);
    d.us.cokePrice = r.integer("US.cokePrice", 0, 10'000);
    d.us.lessBakedHotdog = r.integer("US.lessBakedHotdog", 0, 10'000);
    d.us.perfectHotDog = r.integer("US.perfectHotDog", 0, 10'000);
    // A late, imperfect service takes up to 5 coins off a small bill. Every single item (a coke, or
    // half of a hot dog given as the wrong kind) must cover that, so no late customer owes less
    // than nothing.
    constexpr std::int32_t kLateServiceCut = 5;
    if (d.us.cokePrice < kLateServiceCut) r.fail("US.cokePrice", "must be at least 5, the cut of a late service");
    // Whole-number halving: 10 / 2 = 5 passes, while 9 / 2 = 4 falls short of the cut.
    if (d.us.lessBakedHotdog / 2 < kLateServiceCut)
        r.fail("US.lessBakedHotdog", "must be at least 10: half of it, the wrong kind's price, covers a late cut of 5");
    // Equal prices are allowed; only a perfect hot dog cheaper than a less baked one is refused.
    if (d.us.perfectHotDog < d.us.lessBakedHotdog)
        r.fail("US.perfectHotDog", "must be at least US.lessBakedHotdog");
    read_days(r, "US", d.us);
    // The doubled-reward count-up adds a whole number of coins a frame: below one coin a frame at
    // 120 frames a second it would stall.
    d.us.coinIncreaseSpeed = r.integer("US.coinIncreaseSpeed", 120, 1'000'000);

    d.china.soupPrice = r.integer("China.soupPrice", 0, 10'000);
    d.china.lessBakedNoodlesPrice = r.integer("China.lessBakedNoodlesPrice", 0, 10'000);
    d.china.perfectNoodlesPrice = r.integer("China.perfectNoodlesPrice", 0, 10'000);
    // A late, imperfect service takes up to 5 coins off a bill: a bowl of soup or plain noodles on
    // their own must cover it.
    if (d.china.soupPrice < kLateServiceCut) r.fail("China.soupPrice", "must be at least 5, the cut of a late service");
    if (d.china.lessBakedNoodlesPrice < kLateServiceCut)
        r.fail("China.lessBakedNoodlesPrice", "must be at least 5, the cut of a late service");
    if (d.china.perfectNoodlesPrice < d.china.lessBakedNoodlesPrice)
        r.fail("China.perfectNoodlesPrice", "must be at least China.lessBakedNoodlesPrice");
    read_days(r, "China", d.china);
    // Here the late cut is built into the ranges: at least 5 for a coke and 2 * 5 = 10 for a
    // pizza, so a price too low is reported as out of range.
    d.italy.cokePrice = r.integer("Italy.cokePrice", kLateServiceCut, 10'000);
    d.italy.lessBakedPizza = r.integer("Italy.lessBakedPizza", 2 * kLateServiceCut, 10'000);
    d.italy.perfectPizza = r.integer("Italy.perfectPizza", 0, 10'000);
    if (d.italy.perfectPizza < d.italy.lessBakedPizza)
        r.fail("Italy.perfectPizza", "must be at least Italy.lessBakedPizza");
    read_days(r, "Italy", d.italy);

    // The burger stand: the same floors as the hot-dog stand, for a coke, a pack of fries and half
    // of a burger given as the wrong kind.
    d.aus.cokePrice = r.integer("Aus.cokePrice", 0, 10'000);
    d.aus.friesPrice = r.integer("Aus.friesPrice", 0, 10'000);
    d.aus.lessBakedBurger = r.integer("Aus.lessBakedBurger", 0, 10'000);
    d.aus.perfectBurger = r.integer("Aus.perfectBurger", 0, 10'000);
    if (d.aus.cokePrice < kLateServiceCut) r.fail("Aus.cokePrice", "must be at least 5, the cut of a late service");
    if (d.aus.friesPrice < kLateServiceCut) r.fail("Aus.friesPrice", "must be at least 5, the cut of a late service");
    if (d.aus.lessBakedBurger / 2 < kLateServiceCut)
        r.fail("Aus.lessBakedBurger", "must be at least 10: half of it, the wrong kind's price, covers a late cut of 5");
    if (d.aus.perfectBurger < d.aus.lessBakedBurger)
        r.fail("Aus.perfectBurger", "must be at least Aus.lessBakedBurger");
    read_days(r, "Aus", d.aus);
    return d;
}

// Drops one trailing slash, then the last folder name: "game/assets/" gives
// "game/content/balance.json". A bare "assets", or an empty directory, gives
// "./content/balance.json", relative to the working directory.
std::string default_balance_path() {
    std::string assets = default_asset_dir();
    if (!assets.empty() && assets.back() == '/') assets.pop_back();
    const auto slash = assets.rfind('/');
    return (slash == std::string::npos ? std::string(".") : assets.substr(0, slash)) + "/content/balance.json";
}

}  // namespace sk
