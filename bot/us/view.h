#pragma once
// What a player sees of the US hot-dog day, read off the screen into plain values: the order
// boards and patience bars of the customers, the coin piles, the sausages on the grills by
// their pictures, the buns with their sauces, the bottles, the owned special items, the clock,
// the tutorial bubbles and any panel over the day.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "bot/counter_seen.h"
#include "bot/street_reader.h"
#include "bot/view.h"
#include "platform/handle.h"
#include "platform/math.h"

namespace sk {

enum class Doneness : std::uint8_t { None, Raw, Cooking, Perfect, Burnt };
enum class Sauce : std::uint8_t { None, Red, Yellow };
// A hot dog kind as the boards and buns show it.
enum class DogKind : std::uint8_t { None, Plain, Yellow, Red };

struct SausageSeen {
    bool shown = false;
    bool at_home = false;  // lying on its grill place (not in a hand or on its way back)
    Doneness doneness = Doneness::None;
    Vec2 screen;
};

struct BunSeen {
    bool usable = false;  // its plate is open (no lock)
    bool shown = false;   // a bun stands on the plate
    bool at_home = false;
    bool sausage = false;
    bool perfect = false;  // the sausage in it shows the perfect picture
    Sauce sauce = Sauce::None;
    Vec2 screen;
    DogKind kind() const;
};

struct BottleSeen {
    bool shown = false;
    bool at_home = false;
    Vec2 screen;
};

struct CustomerSeen : CounterCustomerSeen {
    DogKind wants_dog = DogKind::None;
};

struct UsSeen : CounterSeen<CustomerSeen> {
    std::array<SausageSeen, 6> sausages{};
    std::array<bool, 6> grill_usable{};  // its grill is shown (bought)
    std::array<BunSeen, 6> buns{};
    std::array<BottleSeen, 9> bottles{};
    bool sauces_shown = false;
    bool crate_shown = false;
};

// Finds the day's objects once and reads them each time it is asked.
class UsSceneReader {
public:
    explicit UsSceneReader(const BotView& view);
    // Everything on screen.
    void read(const BotView& view, UsSeen& out) const;
    // Only what moves or comes and goes while the hand is busy: where the customers and the
    // thief are, which grill places have a sausage, whether the day is over.
    void read_motion(const BotView& view, UsSeen& out) const;
    bool found() const { return found_; }

    // Screen points of the stand's fixed things.
    Vec2 bun_box, sausage_box, coke_crate, dustbin, red_sauce, yellow_sauce, cupcake, bell, radio;
    // A point where a touch lands on nothing (a press that only moves a tutorial on).
    Vec2 empty_spot;
    // Where a finished plate, a grill place and a bottle rest.
    std::array<Vec3, 6> bun_home{}, sausage_home{};
    std::array<Vec3, 9> bottle_home{};
    // The boxes the buns take up on their plates, and half the size of what is dropped on them.
    std::array<Rect, 6> bun_rect{};
    Vec2 sauce_half{0.3f, 0.7f}, sausage_half{0.75f, 0.35f};

    // Where to let go of an item of half size `half` over bun `k`, so that it covers that bun
    // and none of the other buns on the plates (`shown`).
    Vec3 drop_on_bun(int k, Vec2 half, const std::array<bool, 6>& shown) const;

private:
    const GameObject* get(ObjectHandle h) const;
    Engine& engine_;
    StreetReader street_;
    SpecialsReader specials_;
    bool found_ = false;
    ObjectHandle stand_, hud_world_;
    std::array<ObjectHandle, 6> sausage_{}, grill_of_place_{}, bun_{}, bun_sauce_{}, plate_lock_{};
    std::array<ObjectHandle, 9> bottle_{};
    ObjectHandle red_stock_, crate_;
};

}  // namespace sk
