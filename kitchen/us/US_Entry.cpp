// The hot-dog stand's entry in the list of stands: its days, its scene, what its customers order,
// its thief and decoration rules and the days its guide opens.
#include "kitchen/us/US_Entry.h"

#include <array>

#include "core/Customer.h"
#include "kitchen/us/US_Manager.h"
#include "platform/engine.h"

namespace sk {

namespace {

using Orders = LevelManager::Orders;

Orders kind(int value) { return static_cast<Orders>(value); }

// One hot dog on the first day, any of the three on the second, and from the third a coke too.
void USOrders(Customer& c) {
    Random& r = c.engine().random();
    const int level = LevelManager::levelNo;
    if (level == 1) {
        c.noOfOrders = 1;
        c.AddOrder(Orders::HOTDOG);
    } else if (level == 2) {
        c.noOfOrders = 1;
        c.AddOrder(kind(r.range_int(1, 4)));
    } else {
        c.noOfOrders = r.range_int(1, 3);
        if (c.noOfOrders == 2) {
            c.AddOrder(Orders::COKE);
            c.AddOrder(kind(r.range_int(1, 4)));
        } else {
            c.AddOrder(kind(r.range_int(1, 5)));
        }
    }
}

// Each table cover past the first adds five coins to every pile; the table top only looks.
std::int32_t cover_bonus(std::int32_t cover, std::int32_t /*top*/) { return 5 * cover - 5; }

// The first day's closing steps: the press on the coin notice, then the gold bars, then the dustbin.
constexpr std::array<GuidePress, 3> kFirstDayPresses{{
    {0, GuidePress::Then::Nothing},
    {1, GuidePress::Then::OpenOnCanvas,
     "玩家可以<color=#40FFE7>购买钻石</color>或\n通过<color=red>5个完美的服务</color>获得钻石!", true, 6},
    {2, GuidePress::Then::OpenInWorld, "把烧焦的香肠放在垃圾箱里!", false, 9, true},
}};

constexpr std::array<GuidedStart, 3> kGuidedStarts{{
    {1, "轻敲面包放在盘子里。", false, 0, false, false, kFirstDayPresses},
    {2, "增加了两个新项目。", false, 7, true},
    {3, "一个新的项目已经被添加。", true, 8, true},
}};

}  // namespace

const StandEntry& us_stand_entry() {
    static constexpr StandEntry entry{
        .country = "US",
        .firstLevel = 1,
        .scene = 1,  // "US_Scene"
        .guidedStartFlag = &US_Manager::tutorialEnd,
        .orders = USOrders,
        .thiefFromDay = 8,
        .thiefBringsHandcuffOffer = true,
        .decorationBonus = cover_bonus,
        .guidedStarts = kGuidedStarts,
    };
    return entry;
}

}  // namespace sk
