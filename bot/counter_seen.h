#pragma once
// What the counter hand reads of a stand that keeps the cupcake and every special item on its
// table (the hot-dog and the noodle stands): the street with each seated customer's place and
// whether its board's food place still asks, and which special items show. `SpecialsReader` reads
// the items; each stand's reader adds its kitchen.
#include <array>
#include <string_view>

#include "bot/street_reader.h"
#include "bot/view.h"
#include "platform/engine.h"
#include "platform/handle.h"

namespace sk {

struct CounterCustomerSeen : StreetPersonSeen {
    int place = -1;            // the place it sits at, when seated
    bool wants_plate = false;  // the board's food place still asks (noodles on the noodle stand)
};

template <class Customer>
struct CounterSeen : StreetFields<Customer> {
    bool cupcake_shown = false;
    bool handcuffs_shown = false;
    bool bell_shown = false;
    bool radio_shown = false;
    bool radio_playing = false;  // its notes dance
};

// The cupcake, the handcuffs, the bell and the radio on a stand, found once.
class SpecialsReader {
public:
    SpecialsReader(const BotView& view, const GameObject* stand);

    template <class Customer>
    void read(CounterSeen<Customer>& out) const {
        using B = BotView;
        out.cupcake_shown = B::shown(get(cupcake_));
        out.handcuffs_shown = B::shown(get(handcuff_));
        out.bell_shown = B::shown(get(bell_));
        out.radio_shown = B::shown(get(radio_));
        for (const ObjectHandle note : radio_notes_) out.radio_playing = out.radio_playing || B::shown(get(note));
    }

private:
    const GameObject* get(ObjectHandle h) const { return h ? engine_.resolve(h) : nullptr; }
    Engine& engine_;
    ObjectHandle cupcake_, handcuff_, bell_, radio_;
    std::array<ObjectHandle, 4> radio_notes_{};
};

// The counter of a stand as `street` and `specials` read it: where the people are, each seated
// customer's place and whether its board's food place still asks (`food` reads what else the
// board's food picture tells), the coin piles, the special items and the HUD.
template <class Customer, class Food>
void read_counter(const BotView& view, const StreetReader& street, const SpecialsReader& specials,
                  CounterSeen<Customer>& out, Food&& food) {
    street.read_motion(view, out);
    street.read_boards(out, [&](Customer& seen, int place, bool plateWanted, std::string_view picture) {
        seen.place = place;
        seen.wants_plate = plateWanted;
        if (plateWanted) food(seen, picture);
    });
    street.read_piles(view, out);
    specials.read(out);
    street.read_hud(out);
}

}  // namespace sk
