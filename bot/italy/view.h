#pragma once
// What a player sees of the Italy pizza day, read off the screen into plain values: the order
// boards and patience bars, the coin piles, the bases on the plates with their toppings and
// cheese, the pizzas in the ovens by their pictures, the bottles and the fridge, the owned special
// items, the clock, the tutorial bubbles and any panel over the day.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "bot/street_reader.h"
#include "bot/view.h"
#include "platform/handle.h"
#include "platform/math.h"

namespace sk {

enum class PizzaKind : std::uint8_t { None, Veg, Meat };
enum class Baking : std::uint8_t { None, Raw, Baked, Burnt };

struct BaseSeen {
    bool usable = false;  // its plate is open (no lock)
    bool shown = false;
    bool at_home = false;
    PizzaKind topping = PizzaKind::None;
    bool cheese = false;
    Vec2 screen;
    bool ready() const { return topping != PizzaKind::None && cheese; }
};

struct OvenSeen {
    bool usable = false;  // lit (bought)
    bool shown = false;   // a pizza is inside
    bool at_home = false;
    PizzaKind kind = PizzaKind::None;
    Baking baking = Baking::None;
    Vec2 screen, oven_screen;
};

struct ItalyBottleSeen {
    bool shown = false;
    bool at_home = false;
    bool chilled = false;
    Vec2 screen;
};

struct ItalyCustomerSeen : StreetPersonSeen {
    PizzaKind wants_pizza = PizzaKind::None;
};

// The pizza stand's bot takes the first pile resting on the counter, without reading what it holds.
struct ItalyPileSeen {
    bool shown = false;
    bool at_home = false;
    Vec2 screen;
};

struct ItalySeen : StreetFields<ItalyCustomerSeen, ItalyPileSeen> {
    std::array<BaseSeen, 6> bases{};
    std::array<OvenSeen, 6> ovens{};
    std::array<ItalyBottleSeen, 6> bottles{};
    bool meat_shown = false, crate_shown = false, fridge_shown = false;
    int fridge_bottles = 0;
    bool handcuffs_shown = false;
};

class ItalySceneReader {
public:
    explicit ItalySceneReader(const BotView& view);
    void read(const BotView& view, ItalySeen& out) const;
    // Only what moves or comes and goes while the hand is busy: where the customers and the thief
    // are, which ovens hold a pizza, whether the day is over.
    void read_motion(const BotView& view, ItalySeen& out) const;
    bool found() const { return found_; }

    Vec2 dough, crate, fridge, dustbin, vegetables, meat, cheese, empty_spot;

private:
    const GameObject* get(ObjectHandle h) const;
    Engine& engine_;
    StreetReader street_;
    bool found_ = false;
    std::array<ObjectHandle, 6> base_{}, base_topping_{}, base_cheese_{}, plate_lock_{}, oven_{}, oven_pizza_{},
        oven_topping_{}, bottle_{}, fridge_bottle_{};
    std::array<Vec3, 6> base_home_{}, oven_home_{}, bottle_home_{};
    ObjectHandle meat_, crate_, fridge_, handcuff_;
};

}  // namespace sk
