// The bot at the Italy stand: it plays the guided first day and a busy day with every oven, plate
// and coke place and the fridge through the pointer, at a person's pace.
#include <gtest/gtest.h>

#include "core/progress/ScrambledCounter.h"
#include "tests/bot/us_day_fixture.h"

namespace sk::test {
namespace {

using ItalyBotDay = UsDayTest;

TEST_F(ItalyBotDay, PlaysTheGuidedFirstItalyDayToItsEnd) {
    start(21);
    const DayReport day = play_day();
    ASSERT_TRUE(day.ended);
    EXPECT_GE(day.earned, day.target);
    EXPECT_GE(day.served, 15);
    EXPECT_EQ(engine->store().get_int("PizzaServed", 0), day.served) << "level 21 sells pizzas only";
    EXPECT_LE(busiest_second(), 3);
}

TEST_F(ItalyBotDay, PlaysABusyDayWithTheFridgeAndEveryUpgrade) {
    busy_arrivals(3);
    start(28, 3, [](Engine& e) {
        e.store().set_int("Fridge", 1);
        for (const char* key : {"ItalyPlateUpgrade", "ItalyCokeUpgrade", "OvenUpgrade"})
            set_counter(e.store(), key, 2, e.random());
    });
    const DayReport day = play_day();
    ASSERT_TRUE(day.ended);
    EXPECT_GE(day.earned, day.target);
    EXPECT_GT(engine->store().get_int("CokesServed", 0), 0) << "chilled cokes from the fridge";
    EXPECT_GT(engine->store().get_int("PizzaServed", 0), 15);
    EXPECT_LE(busiest_second(), 3);
}

}  // namespace
}  // namespace sk::test
