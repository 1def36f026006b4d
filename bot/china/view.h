#pragma once
// What a player sees of the China noodle day, read off the screen into plain values: the pans by
// what lies in them (nothing, one ingredient, cooking, done, burnt), the pots with or without soup,
// the plates and bowls with or without food, and everything at the counter as the counter hand
// reads it (boards, patience bars, coin piles, the thief, the special items, the clock, bubbles and
// panels).
#include <array>
#include <cstdint>

#include "bot/counter_seen.h"
#include "bot/street_reader.h"
#include "bot/view.h"
#include "platform/handle.h"
#include "platform/math.h"

namespace sk {

enum class PanState : std::uint8_t { Locked, Empty, Noodles, Vegetables, Cooking, Done, Burnt };

struct UtensilSeen {
    bool at_home = false;
    PanState state = PanState::Locked;  // a pot: Locked, Empty or Done (soup in it)
    Vec2 screen;
};

struct DishSeen {
    bool usable = false;  // its place is open (no lock)
    bool shown = false;   // a plate or bowl stands there
    bool at_home = false;
    bool filled = false;  // noodles on the plate, soup in the bowl
    bool perfect = false;
    Vec2 screen;
};

// The customers (noodles: `wants_plate`, soup: `wants_coke`), piles, special items, clock, panels.
using ChinaCounterSeen = CounterSeen<CounterCustomerSeen>;

struct ChinaSeen {
    ChinaCounterSeen counter;
    std::array<UtensilSeen, 3> pans{}, pots{};
    std::array<DishSeen, 6> plates{}, bowls{};
    bool soup_sold = false;  // the soup corner shows
};

class ChinaSceneReader {
public:
    explicit ChinaSceneReader(const BotView& view);
    void read(const BotView& view, ChinaSeen& out) const;
    void read_motion(const BotView& view, ChinaSeen& out) const {
        if (street_found_) street_.read_motion(view, out.counter);
    }
    bool found() const { return found_; }

    Vec2 raw_noodles, noodle_veg, soup_veg, plate_stack, bowl_stack, dustbin, cupcake, bell, radio, empty_spot;

private:
    const GameObject* get(ObjectHandle h) const;
    Engine& engine_;
    StreetReader street_;
    SpecialsReader specials_;
    bool street_found_ = false;  // the stand, the people and the HUD are there
    bool found_ = false;         // and the stand is the noodle stand
    struct UtensilParts {
        ObjectHandle root, food, second, ready, soup;
    };
    std::array<UtensilParts, 3> pan_{}, pot_{};
    std::array<Vec3, 3> pan_home_{}, pot_home_{};
    struct DishParts {
        ObjectHandle item, food, lock;
    };
    std::array<DishParts, 6> plate_{}, bowl_{};
    std::array<Vec3, 6> plate_home_{}, bowl_home_{};
    ObjectHandle bowl_stack_;
};

}  // namespace sk
