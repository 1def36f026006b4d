// The burger stand's entry in the list of stands: its days, its scene, what its customers order
// (burgers of more and more kinds, with fries and a coke), the days its guide opens and where its
// guide's popup stands.
#include "kitchen/aus/Australia_Entry.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/Customer.h"
#include "core/CustomerHandler.h"
#include "kitchen/aus/Australia_Manager.h"
#include "platform/engine.h"
#include "specials/TutorialPanel.h"

namespace sk {

namespace {

using Orders = LevelManager::Orders;

// With no customer handler in the scene this gives 0, so AustraliaOrder, which tests for exactly
// 1, then treats no customer as the first.
std::int32_t customers_brought() {
    CustomerHandler* h = CustomerHandler::_instance.get();
    return h ? h->noOfCustomers : 0;
}

// The four lists grow with the days, and PickBurgerKinds draws evenly from the one it is handed. A
// kind added to a list is therefore ordered from that day on, so its topping must be on the
// counter by then (see HideEarlyStocks).
constexpr std::array<Orders, 1> kBurgers32{Orders::BURGER};
constexpr std::array<Orders, 3> kBurgers33{Orders::BURGER, Orders::BURGER_TOMATO, Orders::BURGER_ONION};
constexpr std::array<Orders, 4> kBurgers34{Orders::BURGER, Orders::BURGER_TOMATO, Orders::BURGER_ONION,
                                           Orders::BURGER_CABBAGE};
constexpr std::array<Orders, 7> kBurgers35{Orders::BURGER,
                                           Orders::BURGER_TOMATO,
                                           Orders::BURGER_ONION,
                                           Orders::BURGER_CABBAGE,
                                           Orders::BURGER_TOMATO_ONION,
                                           Orders::BURGER_TOMATO_CABBAGE,
                                           Orders::BURGER_ONION_CABBAGE};
constexpr std::array<Orders, 8> kBurgers36{Orders::BURGER,
                                           Orders::BURGER_TOMATO,
                                           Orders::BURGER_ONION,
                                           Orders::BURGER_CABBAGE,
                                           Orders::BURGER_TOMATO_ONION,
                                           Orders::BURGER_TOMATO_CABBAGE,
                                           Orders::BURGER_ONION_CABBAGE,
                                           Orders::BURGER_COMPLETE};

// `picks` different items of a burger, a coke and fries; the burger is one of `burgers`.
void PickBurgerKinds(Customer& c, int picks, std::span<const Orders> burgers) {
    Random& r = c.engine().random();
    // What is left to pick from, in a fixed room: an order is drawn without allocating.
    std::array<Orders, 3> left{Orders::BURGER, Orders::AUS_COKE, Orders::FRIES};
    // The first `count` entries of `left` are the ones still to be picked; whatever lies behind
    // them is stale.
    std::size_t count = left.size();
    // The test on `count` ends the loop once the three items are used up, so a larger `picks`
    // cannot draw from an empty room.
    for (int n = 0; n < picks && count > 0; ++n) {
        const auto at = static_cast<std::size_t>(r.range_int(0, static_cast<int>(count)));
        Orders pick = left[at];
        // Closes the gap so that no item is drawn twice. With at = 0 and count = 3, {BURGER,
        // AUS_COKE, FRIES} becomes {AUS_COKE, FRIES, FRIES}, and the count of 2 then hides the
        // last entry.
        std::copy(left.begin() + static_cast<std::ptrdiff_t>(at) + 1, left.begin() + static_cast<std::ptrdiff_t>(count),
                  left.begin() + static_cast<std::ptrdiff_t>(at));
        --count;
        // BURGER stands for "some burger" in the draw and is swapped here for a real kind.
        // `burgers` must not be empty, as the drawn number is used as an index straight away.
        if (pick == Orders::BURGER)
            pick = burgers[static_cast<std::size_t>(r.range_int(0, static_cast<int>(burgers.size())))];
        c.AddOrder(pick);
    }
    // A coke and fries without a burger: nothing is cooked, so serving it is perfect.
    if (count == 1 && left.front() == Orders::BURGER) c.shouldBePerfectIfServed = true;
}

// Gives a new customer an order by the day. `noOfOrders` is set by hand beside the AddOrder calls,
// so the two must agree in each branch. The branches are tested from the lowest day up, and the
// later ones rely on the earlier ones having taken their days.
void AustraliaOrder(Customer& c) {
    Random& r = c.engine().random();
    const int level = LevelManager::levelNo;
    const bool first = customers_brought() == 1;
    // The first customer of day 31 wants a plain burger alone, matching the guided bun and patty;
    // later ones want a coke as well.
    if (level == 31) {
        c.noOfOrders = first ? 1 : 2;
        if (!first) c.AddOrder(Orders::AUS_COKE);
        c.AddOrder(Orders::BURGER);
    } else if (level == 32) {
        c.noOfOrders = first ? 1 : 2;
        if (first) {
            c.AddOrder(Orders::FRIES);
            // This order bypasses PickBurgerKinds, which would otherwise set the mark for an order
            // without a burger.
            c.shouldBePerfectIfServed = true;
        } else {
            PickBurgerKinds(c, 2, kBurgers32);
        }
    } else if (level == 33 || level == 34) {
        c.noOfOrders = 2;
        PickBurgerKinds(c, 2, level == 33 ? std::span<const Orders>(kBurgers33) : std::span<const Orders>(kBurgers34));
    } else if (level <= 38) {
        // The upper bound is left out, so this gives 2 or 3. With 3 the customer takes a burger, a
        // coke and fries, nothing is left over and the perfect mark stays unset.
        c.noOfOrders = r.range_int(2, 4);
        PickBurgerKinds(c, c.noOfOrders,
                        level == 35 ? std::span<const Orders>(kBurgers35) : std::span<const Orders>(kBurgers36));
    } else if (level == 39) {
        c.noOfOrders = 3;
        constexpr std::array<Orders, 4> kFull{Orders::BURGER_TOMATO_ONION, Orders::BURGER_TOMATO_CABBAGE,
                                              Orders::BURGER_ONION_CABBAGE, Orders::BURGER_COMPLETE};
        // Day 39 skips the plain and one-topping burgers: the draw is among the three two-topping
        // kinds and the complete one.
        c.AddOrder(kFull[static_cast<std::size_t>(r.range_int(0, 4))]);
        c.AddOrder(Orders::AUS_COKE);
        c.AddOrder(Orders::FRIES);
    } else {
        c.noOfOrders = 3;
        c.AddOrder(Orders::BURGER_COMPLETE);
        c.AddOrder(Orders::AUS_COKE);
        c.AddOrder(Orders::FRIES);
    }
}

// The number after the first flag is an index into kGuideAnchors: day 31 points at 0
// (posbunStack), 32 at 8 (posFryer), 33 at 4 (posVeg) and 34 at 5 (posCabbage).
constexpr std::array<GuidedStart, 4> kGuidedStarts{{
    {31, "轻拍面包，然后把它放在盘子里", false, 0, false},
    {32, "轻敲油锅做薯条.", false, 8, false, true},
    {33, "添加了蔬菜配料的汉堡。", true, 4, true},
    {34, "添加了一个汉堡的新项目。", true, 5, true},
}};

// Where the guide's popup points, by the anchor numbers of the steps above and the stand's code.
using P = TutorialPanel;
// The position in this list is the anchor number, so inserting or moving an entry shifts the
// guided starts, the arrows below and the numbers Australia_Manager passes to open_step (1, 2 and
// 9).
constexpr std::array<GuidePlacement::Anchor, 14> kGuideAnchors{
    &P::posbunStack, &P::posTikkiStack, &P::posTikki,      &P::posBun,     &P::posVeg,  &P::posCabbage, &P::posCoke,
    &P::posDustBin,  &P::posFryer,      &P::posFirstFries, &P::posWhistle, &P::posBell, &P::posCake,    &P::posRadio};
constexpr std::array<GuidePlacement::Arrow, 4> kGuideArrows{{
    {11, &P::posBellArrow},
    {10, &P::posWhistleArrow},
    {8, &P::posArrowDustbin},
    {13, &P::posRadioArrow},
}};
// The anchors run from 0 to 13, so 14 is one past the list and matches none of them.
constexpr GuidePlacement kGuidePlacement{
    .world = kGuideAnchors,
    .noArrowAnchor = 14,
    .arrows = kGuideArrows,
};

}  // namespace

const StandEntry& aus_stand_entry() {
    static constexpr StandEntry entry{
        .country = "Aus",
        .firstLevel = 31,
        .scene = 4,
        .sceneName = "AustraliaScene",
        .shownName = "澳大利亚",
        .guidedStartFlag = &Australia_Manager::tutorialEnd,
        .orders = AustraliaOrder,
        .boardHasFries = true,
        .guidedStarts = kGuidedStarts,
        .guidePlacement = &kGuidePlacement,
    };
    return entry;
}

}  // namespace sk
