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

// A player with handcuffs catches the thief wherever it is seen: in front of a seated customer (the
// tap does not go to the customer behind it), and at the far end of its walk, beside the stand's
// own items.
TEST_F(UsDayPlayed, TheWalkingThiefIsCaughtInFrontOfACustomerAndAtTheEndOfItsWalk) {
    struct Case {
        const char* where;
        bool overCustomer;  // else: past the first place, near the end of the walk
    };
    for (const Case& k : {Case{"over a seated customer", true}, Case{"at the end of its walk", false}}) {
        for (const char* item : {"Radio", "Whistle", "Bell"}) engine->store().set_int(item, 1);
        MenuManager::handcuffNo = 2;
        open_level(8);
        start_the_day();
        ASSERT_TRUE(run_until([&] { return !seated().empty(); }, 20)) << k.where;
        Customer& customer = *seated().front();
        const float customerX = customer.game_object().position().x;
        Thief& thief = *Thief::_instance;
        thief.bringThiefIn();
        GameObject& walker = *object("Customers/thief");
        const float stopAt = k.overCustomer ? customerX : us_layout::kCustomerPlaces[0].x - 1.6f;
        ASSERT_TRUE(run_until([&] { return walker.position().x <= stopAt; }, 15)) << k.where;
        ASSERT_FALSE(thief.isCaught);
        if (k.overCustomer) {
            ASSERT_TRUE(customer.orderPlaced) << "the customer still waits behind the thief";
            const SpriteRenderer* body = object("Customers/thief/body")->get<SpriteRenderer>();
            EXPECT_GT(body->order, customer.myFacialExpression->order) << "drawn in front of the customer";
        }

        press_world(walker.position());
        EXPECT_TRUE(thief.isCaught) << k.where;
        EXPECT_EQ(MenuManager::handcuffNo, 1) << k.where;
    }
}

// Waiting off the street for its moment, the thief takes no touch, even where a screen wider than
// the game's frame reaches it: no pair of handcuffs is spent on a thief that has not come.
TEST_F(UsDayPlayed, TheThiefWaitingOffTheStreetTakesNoTouch) {
    MenuManager::handcuffNo = 2;
    open_level(8);
    start_the_day();
    Thief& thief = *Thief::_instance;
    ASSERT_FALSE(thief.bringThief);
    GameObject& waiting = *object("Customers/thief");
    const Vec2 at = engine->camera().world_to_screen(waiting.position());
    ASSERT_TRUE(at.x < 0 || at.x > 1920) << "the thief waits in sight: nothing to check";
    press_world(waiting.position());
    EXPECT_FALSE(thief.isCaught);
    EXPECT_EQ(MenuManager::handcuffNo, 2);
}

}  // namespace
}  // namespace sk::test
