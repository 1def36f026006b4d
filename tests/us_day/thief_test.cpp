// The thief on a late US day, after handcuffs were bought: coins pile up on the counter, the
// thief comes for them, the stand warns the player once without getting in the way, and a tap
// on the thief catches it.
#include "core/Thief.h"
#include "menu/MenuManager.h"
#include "tests/us_day/us_day_player.h"

namespace sk::test {
namespace {

TEST_F(UsDayPlayed, TheThiefIsAnnouncedOnceAndCaughtWithHandcuffs) {
    engine->store().set_int("HandCuffTut", 1);  // bought, not yet explained
    engine->store().set_int("ThiefCaught", 9);
    MenuManager::handcuffNo = 1;
    open_level(8);
    start_the_day();
    ASSERT_TRUE(US_Manager::_instance->TheifPanel) << "the stand has a thief warning";
    GameObject& warning = *US_Manager::_instance->TheifPanel;
    EXPECT_FALSE(warning.active_in_hierarchy());

    // Serve, but leave the coins on the counter until the thief comes for them.
    Thief& thief = *Thief::_instance;
    ASSERT_TRUE(run_until(
        [&] {
            if (!thief.bringThief) {
                tend_grills();
                serve_someone();
                restock();
                seconds(0.25f);
            }
            return thief.bringThief;
        },
        100));
    EXPECT_TRUE(warning.active_in_hierarchy());
    EXPECT_EQ(engine->store().get_int("HandCuffTut", 0), 2) << "explained once";

    // The warning leaves the counter free: the thief can be tapped while it shows.
    ASSERT_TRUE(
        run_until([&] { return object("Customers/thief")->position().x < us_layout::kCustomerPlaces[4].x; }, 5));
    EXPECT_TRUE(warning.active_in_hierarchy());
    tap("Customers/thief");
    EXPECT_TRUE(thief.isCaught);
    EXPECT_EQ(engine->store().get_int("ThiefCaught"), 10);
    EXPECT_EQ(engine->store().get_int("ThiefLevel1"), 1) << "the tenth thief caught";
    seconds(6);
    EXPECT_FALSE(warning.active_in_hierarchy()) << "the warning goes by itself";
}

}  // namespace
}  // namespace sk::test
