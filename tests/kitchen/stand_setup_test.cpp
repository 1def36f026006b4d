// The stand as a day finds it: capacities from the equipment levels, the stocks each level sells,
// the decorations, and the refills that fill the lowest free place one touch at a time.
#include "tests/kitchen/kitchen_fixture.h"

namespace sk::test {
namespace {

using StandSetupTest = KitchenTest;

// Each level adds two plates, one grill and three cokes to a start of two, one and three. A grill
// has two sausage places, so level 1 gives 2 grills and 4 places.
TEST_F(StandSetupTest, CapacitiesFollowTheEquipmentLevelsAndTheLocksOfUnusablePlacesStay) {
    struct Case {
        int level;
        int plates, grillPlaces, grills, cokes;
    };
    for (const Case c : {Case{0, 2, 2, 1, 3}, Case{1, 4, 4, 2, 6}, Case{2, 6, 6, 3, 9}}) {
        SCOPED_TRACE(c.level);
        TearDown();
        SetUp();
        build({.plates = c.level, .grills = c.level, .cokes = c.level});
        EXPECT_EQ(us->totalPlatesAvailable, c.plates);
        EXPECT_EQ(us->totalGrillsAvailable, c.grillPlaces);
        EXPECT_EQ(us->totalCokesAvailable, c.cokes);
        EXPECT_EQ(shown("Grill", 3), c.grills);
        int plateLocks = 0, grillLocks = 0;
        // The first two plates and the first grill have no lock, so the lock names start at 2 and
        // at 1. At level 1 four plates are usable, which leaves locks 4 and 5, and 6 - 4 = 2.
        for (int k = 2; k < 6; ++k) plateLocks += obj("PlateLock" + std::to_string(k)).active_self();
        for (int k = 1; k < 3; ++k) grillLocks += obj("GrillLock" + std::to_string(k)).active_self();
        EXPECT_EQ(plateLocks, 6 - c.plates);
        EXPECT_EQ(grillLocks, 3 - c.grills);

        // More touches than places: each box fills up to its capacity and no further.
        for (int i = 0; i < 10; ++i) {
            // Ten rounds are more than the largest capacity, the 9 cokes of level 2, so each box
            // is also touched when it is already full.
            tap("BunBox");
            tap("SausageBox");
            tap("CokeCrate");
        }
        EXPECT_EQ(shown("hotdog", 6), c.plates);
        EXPECT_EQ(shown("Sausage", 6), c.grillPlaces);
        EXPECT_EQ(shown("Coke", 9), c.cokes);
        // The manager's counters must agree with the objects on show, since a touch on a full box
        // may neither show an item nor raise a count.
        EXPECT_EQ(us->platesFilledCount, c.plates);
        EXPECT_EQ(us->grillsFilledCount, c.grillPlaces);
        EXPECT_EQ(us->cokesFilled, c.cokes);
    }
}

TEST_F(StandSetupTest, AnUpgradeBoughtDuringTheDayAddsPlacesAndKeepsWhatIsOnThem) {
    build();
    tap("BunBox");
    tap("BunBox");
    tap("CokeCrate");
    set_counter(engine->store(), "PlateUpgrade", 1, engine->random());
    set_counter(engine->store(), "GrillsUpgrade", 2, engine->random());
    set_counter(engine->store(), "USCokeUpgrade", 1, engine->random());
    // Writing the counters does not change the running stand by itself; this call turns the new
    // levels into places. Levels 1, 2 and 1 give 4 plates, 6 sausage places and 6 cokes, and the
    // filled counts must survive it.
    us->RefreshUpgrade();
    EXPECT_EQ(us->totalPlatesAvailable, 4);
    EXPECT_EQ(us->totalGrillsAvailable, 6);
    EXPECT_EQ(us->totalCokesAvailable, 6);
    EXPECT_EQ(us->platesFilledCount, 2);
    EXPECT_EQ(us->cokesFilled, 1);
    EXPECT_FALSE(obj("PlateLock3").active_self());
    EXPECT_TRUE(obj("PlateLock4").active_self());
    EXPECT_EQ(shown("Grill", 3), 3);
    // Two buns are already out, so this one needs place 2, the first that the upgrade added.
    tap("BunBox");
    EXPECT_TRUE(bun(2).active_self());
}

// By the rule of two more plates a level, level 40 would give 2 + 2 * 40 = 82. The capacities stop
// at the 6 plates, 6 sausage places and 9 cokes that the stand has objects for.
TEST_F(StandSetupTest, ADamagedEquipmentCounterNeverReachesPastTheStandsPlaces) {
    set_counter(engine->store(), "PlateUpgrade", 40, engine->random());
    build({.plates = 40, .grills = 40, .cokes = 40});
    EXPECT_EQ(us->totalPlatesAvailable, 6);
    EXPECT_EQ(us->totalGrillsAvailable, 6);
    EXPECT_EQ(us->totalCokesAvailable, 9);
    for (int i = 0; i < 12; ++i) tap("CokeCrate");
    EXPECT_EQ(us->cokesFilled, 9);
}

TEST_F(StandSetupTest, EarlyLevelsPutAwayTheStocksTheyDoNotSellYet) {
    struct Case {
        int level;
        bool crate, sauces, hint;
    };
    // The sauces come at level 2 and the coke crate at level 3, while the starting hint belongs to
    // level 1 alone.
    for (const Case c : {Case{1, false, false, true}, Case{2, false, true, false}, Case{3, true, true, false}}) {
        SCOPED_TRACE(c.level);
        TearDown();
        SetUp();
        build({.level = c.level});
        EXPECT_EQ(obj("CokeCrate").active_self(), c.crate);
        EXPECT_EQ(obj("RedSauceStock").active_in_hierarchy(), c.sauces);
        // The bottles are children of their stocks. active_self would miss a bottle hidden through
        // its parent, so the whole chain is checked.
        EXPECT_EQ(redSauce().active_in_hierarchy(), c.sauces);
        EXPECT_EQ(yellowSauce().active_in_hierarchy(), c.sauces);
        EXPECT_EQ(obj("StartingText").active_self(), c.hint);
    }
}

TEST_F(StandSetupTest, RefillsFillTheLowestFreePlace) {
    build();
    // The hot dog entry is never served here, so the order does not run empty when the coke is
    // handed over.
    Customer& thirsty = seat(2, {Orders::COKE, Orders::HOTDOG});
    for (int i = 0; i < 3; ++i) tap("CokeCrate");
    ASSERT_EQ(shown("Coke", 3), 3);
    drag(coke(1), thirsty.game_object());  // the middle bottle leaves its place
    EXPECT_FALSE(coke(1).active_self());
    EXPECT_EQ(us->cokesFilled, 2);
    tap("CokeCrate");
    EXPECT_TRUE(coke(1).active_self());  // not place 3
    EXPECT_EQ(us->cokesFilled, 3);

    tap("BunBox");
    tap("BunBox");
    tap("SausageBox");
    tap(sausage(0));
    tap(bun(1));  // the second bun gets the sausage; the first stays empty
    // The bun now holds a sausage, so a second tap picks the whole hot dog, and the dustbin takes
    // what is pending.
    tap(bun(1));
    tap("dustbin");  // thrown away: plate 1 is free again
    EXPECT_FALSE(bun(1).active_self());
    tap("BunBox");
    EXPECT_TRUE(bun(1).active_self());
    // The bun object is used again, so it must show the plain bun picture and nothing of the hot
    // dog that was thrown away.
    EXPECT_EQ(picture(bun(1)), us_layout::pic::kBuns[0]);
    EXPECT_EQ(us->platesFilledCount, 2);
}

TEST_F(StandSetupTest, StockBoxesWaitForTheDayAndStandStillUnderAPopup) {
    // build clears the popup flag, so this first round is held back by tutorialEnd alone. The
    // second round sets the day running and raises only the popup, which tests each condition by
    // itself.
    build({.tutorialOver = false});
    tap("BunBox");
    tap("SausageBox");
    tap("CokeCrate");
    EXPECT_EQ(us->platesFilledCount + us->grillsFilledCount + us->cokesFilled, 0);
    US_Manager::tutorialEnd = true;
    TutorialPanel::popupPanelActive = true;
    tap("BunBox");
    tap("SausageBox");
    tap("CokeCrate");
    EXPECT_EQ(us->platesFilledCount + us->grillsFilledCount + us->cokesFilled, 0);
    TutorialPanel::popupPanelActive = false;
    tap("BunBox");
    tap("SausageBox");
    tap("CokeCrate");
    // With both conditions met each box gives one item, so the sum is 3.
    EXPECT_EQ(us->platesFilledCount + us->grillsFilledCount + us->cokesFilled, 3);
}

TEST_F(StandSetupTest, TheTableShowsTheChosenDecorationsAndItsDigitSetsTheBonus) {
    // Stored before build, which writes its default decorations only when these keys are missing.
    engine->store().set_string("US_TableCover", "US/base-flat-3");
    engine->store().set_string("US_TableTop", "US/top-floor-2");
    build();
    EXPECT_EQ(picture(obj("TableCover")), "US/base-flat-3");
    EXPECT_EQ(picture(obj("TableTop")), "US/top-floor-2");
    // The 3 is the digit at the end of the cover's name, not that of the table top, which ends in
    // 2.
    EXPECT_EQ(hud->_tabelcover, 3);
    EXPECT_EQ(hud->Bonus_coin, 10);
}

TEST_F(StandSetupTest, SpecialItemsShowWhenOwned) {
    engine->store().set_int("Radio", 1);
    engine->store().set_int("Bell", 1);
    // Handcuffs and cupcakes are counted in statics, while the radio and the bell are read from
    // the store. The whistle is left unset to show that a missing entry means not owned.
    MenuManager::handcuffNo = 1;
    MenuManager::cupcakeNo = 0;
    build();
    EXPECT_TRUE(obj("Radio").active_self());
    EXPECT_TRUE(obj("Bell").active_self());
    EXPECT_FALSE(obj("Whistle").active_self());
    EXPECT_TRUE(obj("Handcuff").active_self());
    EXPECT_FALSE(obj("Cupcake").active_self());  // none owned
}

}  // namespace
}  // namespace sk::test
