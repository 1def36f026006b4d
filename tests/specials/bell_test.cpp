// The counter bell, touched through the pointer on the US day.
#include <functional>

#include "platform/audio_source.h"
#include "specials_fixture.h"

namespace sk::test {

namespace {

// bell_day() must run before bell() or ringing() is used, because both dereference the stand's
// Bell unchecked.
class BellTest : public SpecialsTest {
public:
    // A day of level 6 with the bell owned, running, automatic arrivals held so only the bell
    // brings anybody.
    void bell_day() {
        // Has to come before play(): without a stored "PlateUpgrade" the level start would not
        // leave the store, and so the "Bell" key, alone.
        returning_player();
        store().set_int("Bell", 1);
        play(6);
        until_day_runs();
        ASSERT_TRUE(stand().Bell && stand().Bell->active_in_hierarchy());
        handler().stop = true;
    }
    GameObject& bell() { return *stand().Bell; }
    bool ringing() { return bell().get<AudioSource>()->is_playing(); }
};

}  // namespace

TEST_F(BellTest, CallsACustomerOnlyWhenItMayAndRingsEveryTime) {
    struct Case {
        const char* name;
        std::function<void(BellTest&)> arrange;
        bool customerComes;
    };
    const Case cases[] = {
        {"a place is free and the day runs", [](BellTest&) {}, true},
        {"every place is taken", [](BellTest& t) { t.handler().availablePositions.clear(); }, false},
        {"the day is over", [](BellTest& t) { t.handler().gameTimer = 0; }, false},
        {"the guided start is not over", [](BellTest&) { US_Manager::tutorialEnd = false; }, false},
    };
    // Each case loads the scene anew. tutorialEnd is static, not part of the scene, and
    // until_day_runs() waits for it, so the case that clears it stands last.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bell_day();
        ASSERT_FALSE(ringing());
        c.arrange(*this);
        // Read after arrange(), so the difference comes from the tap alone.
        const std::int32_t before = handler().noOfCustomers;
        const std::size_t pool = handler().customerPool.size();
        tap_world(bell());
        EXPECT_TRUE(ringing());
        EXPECT_EQ(handler().noOfCustomers, before + (c.customerComes ? 1 : 0));
        EXPECT_EQ(handler().customerPool.size(), pool - (c.customerComes ? 1 : 0));
    }
}

// The refused tap must not start the rest again. The third tap comes over 0.5 s after the first
// but only about 0.3 s after the second, so it calls somebody only if the rest counts from the
// last successful call.
TEST_F(BellTest, RestsForFourTenthsOfASecondBetweenCalls) {
    bell_day();
    const std::int32_t before = handler().noOfCustomers;
    tap_world(bell());
    seconds(0.2);
    tap_world(bell());  // still resting: rings, nobody comes
    EXPECT_TRUE(ringing());
    EXPECT_EQ(handler().noOfCustomers, before + 1);
    seconds(0.3);
    tap_world(bell());
    EXPECT_EQ(handler().noOfCustomers, before + 2);
}

}  // namespace sk::test
