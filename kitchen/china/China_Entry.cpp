// The noodle stand's entry in the list of stands: its days, its scene, what its customers order,
// the days its guide opens and where its guide's popup stands.
#include "kitchen/china/China_Entry.h"

#include <array>

#include "core/Customer.h"
#include "core/CustomerHandler.h"
#include "kitchen/china/China_Manager.h"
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

// Noodles on the first two days; soup comes on the third (the guided first customer asks for it);
// later a customer may take both.
void ChinaOrders(Customer& c) {
    Random& r = c.engine().random();
    const int level = LevelManager::levelNo;
    if (level <= 12) {
        c.noOfOrders = 1;
        c.AddOrder(Orders::NOODLES);
    } else if (level == 13) {
        c.noOfOrders = 1;
        c.AddOrder(customers_brought() == 1 ? Orders::SOUP : kind(r.range_int(5, 7)));
    } else {
        c.noOfOrders = r.range_int(1, 3);
        if (c.noOfOrders == 1) {
            c.AddOrder(kind(r.range_int(5, 7)));
        } else {
            c.AddOrder(Orders::NOODLES);
            c.AddOrder(Orders::SOUP);
        }
    }
}

// The first day's closing step: the pan's two bowls, on the screen.
constexpr std::array<GuidePress, 1> kFirstDayPresses{{
    {0, GuidePress::Then::OpenOnCanvas, "一口锅可以装两碗面!", true, 16, true},
}};

constexpr std::array<GuidedStart, 2> kGuidedStarts{{
    {11, "轻敲放盘子。", false, 9, false, true, kFirstDayPresses},
    {13, "点击碗，然后放到托盘上。", false, 10, false, true},
}};

// Where the guide's popup points, by the anchor numbers of the steps above and the stand's code.
using P = TutorialPanel;
constexpr std::array<GuidePlacement::Anchor, 16> kGuideAnchors{
    &P::posRawNoodles,      &P::posNoodlesVeg,    &P::posSoupBowl, &P::posPan,
    &P::posSoupVeg,         &P::posSoupContainer, &P::posSoupBowl, &P::posArrowSoupContainer,
    &P::posArrowOnSoupBowl, &P::posBun,           &P::posTikki,    &P::posDustBin,
    &P::posWhistle,         &P::posBell,          &P::posCake,     &P::posRadio};
// On the first day the bowl's anchor is the plate the noodles go on.
constexpr std::array<GuidePlacement::OnDay, 1> kGuideOnDays{{{11, 6, &P::posNoodlesPlate}}};
constexpr std::array<GuidePlacement::Arrow, 6> kGuideArrows{{
    {5, &P::posArrowSoupContainer},
    {6, &P::posArrowOnSoupBowl},
    {11, &P::posArrowDustbin},
    {12, &P::posWhistleArrow},
    {13, &P::posBellArrow},
    {15, &P::posRadioArrow},
}};
constexpr GuidePlacement kGuidePlacement{
    .world = kGuideAnchors,
    .onDays = kGuideOnDays,
    .noArrowAnchor = 16,
    .arrows = kGuideArrows,
};

}  // namespace

const StandEntry& china_stand_entry() {
    static constexpr StandEntry entry{
        .country = "China",
        .firstLevel = 11,
        .scene = 2,
        .sceneName = "ChinaScene",
        .shownName = "中国",
        .guidedStartFlag = &China_Manager::tutorialEnd,
        .orders = ChinaOrders,
        .guidedStarts = kGuidedStarts,
        .guidePlacement = &kGuidePlacement,
    };
    return entry;
}

}  // namespace sk
