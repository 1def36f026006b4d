// The bot at the China stand: it plays the guided noodle and soup days to their end through the
// pointer, and whole later days at a person's pace, ladling the pans out when they look done.
#include <gtest/gtest.h>

#include "kitchen/china/China_Manager.h"
#include "platform/sprite_renderer.h"
#include "tests/bot/us_day_fixture.h"

namespace sk::test {
namespace {

class ChinaLevelTest : public UsDayTest, public ::testing::WithParamInterface<int> {};

TEST_P(ChinaLevelTest, PlaysTheDayToItsEndAndEarnsTheTarget) {
    // A busy day: the tuned days' targets count on the decorations a player holds by then.
    busy_arrivals(4);
    start(GetParam(), 3);
    const DayReport day = play_day();
    ASSERT_TRUE(day.ended);
    EXPECT_GE(day.earned, day.target);
    EXPECT_GE(day.served, 12);
    EXPECT_GE(day.perfect * 10, day.served * 7) << "noodles are ladled out when they look done";
    EXPECT_LE(busiest_second(), 3);
}

// The two guided days (noodles, soup) and two later ones.
INSTANTIATE_TEST_SUITE_P(Levels, ChinaLevelTest, ::testing::Values(11, 13, 16, 20));

TEST_F(UsDayTest, NeverLetsAPanBurnWhileAPlateIsFree) {
    start(14, 5);
    open_level();
    int burnt = 0;
    bool was = false;
    for (int f = 0; f < 100 * 120; ++f) {
        frame();
        const GameObject* ready = engine->find("Stand/pan0/Ready");
        const bool now = ready && ready->active_in_hierarchy() &&
                         ready->get<SpriteRenderer>()->picture_name() == "China/pan-burnt";
        burnt += now && !was ? 1 : 0;
        was = now;
    }
    EXPECT_EQ(burnt, 0);
}

}  // namespace
}  // namespace sk::test
