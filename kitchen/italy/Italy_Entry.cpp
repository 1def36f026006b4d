// The pizza stand's entry in the list of stands: its days, its scene, what its customers order,
// the days its guide opens and where its guide's popup stands.
#include "kitchen/italy/Italy_Entry.h"

#include <array>

#include "core/Customer.h"
#include "core/CustomerHandler.h"
#include "kitchen/italy/Italy_Manager.h"
#include "platform/engine.h"
#include "specials/TutorialPanel.h"

namespace sk {

namespace {

using Orders = LevelManager::Orders;

Orders kind(int value) { return static_cast<Orders>(value); }

std::int32_t customers_brought() {
    CustomerHandler* h = CustomerHandler::_instance.get();
    return h ? h->noOfCustomers : 0;
}

// A vegetable pizza on the first day; the meat pizza comes on the second (its first customer asks
// for it); from the third a coke too.
void ItalyOrders(Customer& c) {
    Random& r = c.engine().random();
    const int level = LevelManager::levelNo;
    if (level == 21) {
        c.noOfOrders = 1;
        c.AddOrder(Orders::VEG_PIZZA);
    } else if (level == 22) {
        c.noOfOrders = 1;
        c.AddOrder(customers_brought() == 1 ? Orders::NON_VEG_PIZZA : kind(r.range_int(7, 9)));
    } else {
        c.noOfOrders = r.range_int(1, 3);
        if (c.noOfOrders == 2) {
            c.AddOrder(Orders::ITALY_COKE);
            c.AddOrder(kind(r.range_int(7, 9)));
        } else {
            c.AddOrder(kind(r.range_int(7, 10)));
        }
    }
}

constexpr std::array<GuidedStart, 3> kGuidedStarts{{
    {21, "按一下比萨的底部把它放到盘子上", false, 0, false},
    {22, "添加了非蔬菜的比萨配料", true, 5, true},
    {23, "一个新的项目已经被添加。", true, 6, true},
}};

// Where the guide's popup points, by the anchor numbers of the steps above and the stand's code.
using P = TutorialPanel;
constexpr std::array<GuidePlacement::Anchor, 12> kGuideAnchors{
    &P::posBun,  &P::posVeg,     &P::posCheese,  &P::posPlate, &P::posOven, &P::posNonVeg,
    &P::posCoke, &P::posDustBin, &P::posWhistle, &P::posBell,  &P::posCake, &P::posRadio};
constexpr std::array<GuidePlacement::Arrow, 4> kGuideArrows{{
    {9, &P::posBellArrow},
    {8, &P::posWhistleArrow},
    {6, &P::posArrowOnCoke},
    {11, &P::posRadioArrow},
}};
constexpr GuidePlacement kGuidePlacement{
    .world = kGuideAnchors,
    .noArrowAnchor = 13,
    .arrows = kGuideArrows,
};

}  // namespace

const StandEntry& italy_stand_entry() {
    static constexpr StandEntry entry{
        .country = "Italy",
        .firstLevel = 21,
        .scene = 3,
        .sceneName = "Italy_Scene",
        .shownName = "意大利",
        .guidedStartFlag = &Italy_Manager::tutorialEnd,
        .orders = ItalyOrders,
        .guidedStarts = kGuidedStarts,
        .guidePlacement = &kGuidePlacement,
    };
    return entry;
}

}  // namespace sk
