// The daily gifts: the seven-day cycle counted by calendar day, each gift paid once a cycle, the
// new-day marker, and a last login that does not read as a date.
#include "core/progress/Currency.h"
#include "menu/DailyPanel.h"
#include "menu/GiftButton.h"
#include "tests/menu/menu_fixture.h"

namespace sk::test {
namespace {

// Checks the seven-day gift cycle by moving the test clock, restarting the menu and looking at the
// stored day, the gift buttons and the marker on the front page. The day is counted when the menu
// starts or when the panel opens, by comparing the current date with LastLoginTime, so a test sets
// the clock and the store first and restarts afterwards. CurrentLoginDay holds the place in the
// cycle from 0 to 6, and one GiftClaim_ key per day remembers what was taken.
class DailyGifts : public MenuTest {
protected:
    // Days count from 0 here and in the store, while the scene objects count from 1: gift(4) is
    // Gift5, paired with GiftClaim_4.
    static std::string gift(int day) { return "Menu/DailyGifts/Panel/Body/Gifts/Gift" + std::to_string(day + 1); }
    GiftButton& gift_button(int day) { return *object(gift(day)).get<GiftButton>(); }
    bool claimable(int day) { return object(gift(day)).get<Button>()->interactable; }
    bool stamped(int day) { return shown(gift(day) + "/HintImage"); }
    bool marker() { return shown("Menu/FrontPage/GiftsButton/GiftHint"); }
    // The fallback of -99 lies outside the cycle, so a key that was never written cannot pass for
    // a day.
    std::int32_t day() { return store().get_int("CurrentLoginDay", -99); }
    void at(DateTime t) { clock->set(t); }
    // The menu left and started again (a day played in between).
    void restart_menu() {
        engine->load_scene(1);
        frames(2);
        open_menu();
    }
    // Puts the store in the state left by an earlier visit. Nothing is counted until the menu next
    // starts, so this must come before open_menu or restart_menu.
    void last_counted(const char* when, std::int32_t cycle_day) {
        store().set_string("LastLoginTime", when);
        store().set_int("CurrentLoginDay", cycle_day);
    }
    void open_gifts() {
        tap("Menu/FrontPage/GiftsButton");
        frames(30);  // the panel has popped in
    }
};

TEST_F(DailyGifts, TheFirstStartEverCountsDayOneWithItsGiftOpenAndTheMarkerUntilThePanelIsSeen) {
    open_menu();
    EXPECT_EQ(day(), 0);
    // Month and day are stored without leading zeros, the time with them. The moment itself is the
    // fixture clock's starting time, which some later tests rely on.
    EXPECT_EQ(store().get_string("LastLoginTime"), "2027/1/1 09:00:00");
    EXPECT_TRUE(marker());
    EXPECT_FALSE(shown("Menu/DailyGifts/Panel"));

    open_gifts();
    EXPECT_TRUE(shown("Menu/DailyGifts/Panel"));
    EXPECT_TRUE(reported("DailyPanel"));
    EXPECT_FALSE(marker()) << "seen the same day";
    EXPECT_TRUE(claimable(0));
    for (int d = 1; d < 7; ++d) {
        EXPECT_FALSE(claimable(d)) << d;
        EXPECT_TRUE(shown(gift(d) + "/Locked")) << d;
    }

    const std::int32_t coins = totalscore(store());
    tap(gift(0));
    EXPECT_EQ(totalscore(store()), coins + 100);
    EXPECT_EQ(store().get_int("GiftClaim_0"), 1);
    EXPECT_TRUE(stamped(0));
    EXPECT_FALSE(claimable(0));
    EXPECT_EQ(label("Menu/DailyGifts/Panel/Body/Coins/Count"), std::to_string(coins + 100)) << "balances follow";
    tap("Menu/DailyGifts/Panel/Body/CloseButton");
    EXPECT_FALSE(shown("Menu/DailyGifts/Panel"));
    EXPECT_EQ(label("Menu/FrontPage/Coins/Count"), std::to_string(coins + 100));
}

TEST_F(DailyGifts, StartsAndOpeningsOnOneDayCountItOnceAndEachGiftPaysOnceACycle) {
    open_menu();
    open_gifts();
    tap(gift(0));
    const std::int32_t coins = totalscore(store());
    // Nearly fifteen hours after the first start but still the same date, so neither the day nor
    // the marker may change.
    at({2027, 1, 1, 23, 59, 59});
    restart_menu();
    open_gifts();
    EXPECT_EQ(day(), 0);
    EXPECT_FALSE(marker());
    EXPECT_TRUE(stamped(0));
    gift_button(0).ClickClaimGift();  // however the press arrives
    gift_button(3).ClickClaimGift();  // a day still to come
    EXPECT_EQ(totalscore(store()), coins);
    EXPECT_EQ(store().get_int("GiftClaim_3"), 0);

    // The next day opens the second gift; the first stays taken.
    at({2027, 1, 2, 0, 0, 1});
    restart_menu();
    EXPECT_EQ(day(), 1);
    EXPECT_TRUE(marker());
    open_gifts();
    EXPECT_TRUE(stamped(0));
    EXPECT_FALSE(claimable(0));
    EXPECT_TRUE(claimable(1));
    EXPECT_FALSE(claimable(2));
}

TEST_F(DailyGifts, ADifferentCalendarDayIsANewDayHoweverFarApart) {
    struct Case {
        const char* last;
        DateTime now;
        bool newDay;
    };
    // The pairs are picked so that comparing part of the date would fail. March 5 and April 5
    // share the day number, and March 5 of two years shares day and month. In the first pair only
    // 61 seconds pass, in the fourth almost a full day.
    const Case cases[] = {
        {"2027/1/31 23:59:00", {2027, 2, 1, 0, 0, 1}, true},   {"2027/3/5 10:00:00", {2027, 4, 5, 10, 0, 0}, true},
        {"2027/3/5 10:00:00", {2028, 3, 5, 10, 0, 0}, true},   {"2027/3/5 00:00:00", {2027, 3, 5, 23, 59, 59}, false},
        {"2027/03/05 08:00:00", {2027, 3, 5, 9, 0, 0}, false},  // a padded text reads the same
        {"2027/3/9 10:00:00", {2027, 3, 5, 10, 0, 0}, true},    // a clock set back counts too
    };
    for (const Case& c : cases) {
        last_counted(c.last, 2);
        at(c.now);
        restart_menu();
        // A new day moves the cycle by a single step, from 2 to 3, even after a month or a year
        // away. Days missed are not skipped over.
        EXPECT_EQ(day(), c.newDay ? 3 : 2) << c.last;
        EXPECT_EQ(marker(), c.newDay) << c.last;
    }
}

TEST_F(DailyGifts, TheNewDayAfterTheSeventhClearsEveryGiftAndOpensOnlyTheFirst) {
    // Counted at the menu's start, or by the panel opened before the menu has started.
    for (const bool openedFirst : {false, true}) {
        last_counted("2027/1/7 12:00:00", 6);
        for (int d = 0; d < 7; ++d) store().set_int("GiftClaim_" + std::to_string(d), 1);
        at({2027, 1, 8, 8, 0, 0});
        engine->load_scene("MenuScene");
        frames(1);
        // One frame after loading, the panel is opened ahead of the menu's own start, which
        // follows in the next frame. Whichever comes first does the counting, and the other must
        // not count the same day again: that would give 1 instead of 0.
        if (openedFirst) object("Menu/DailyGifts").get<DailyPanel>()->OpenPanel();
        frames(1);
        EXPECT_EQ(day(), 0) << openedFirst;
        for (int d = 0; d < 7; ++d)
            EXPECT_EQ(store().get_int("GiftClaim_" + std::to_string(d), -1), 0) << d << " " << openedFirst;
        open_gifts();
        EXPECT_TRUE(claimable(0)) << openedFirst;
        EXPECT_FALSE(stamped(0)) << openedFirst;
        for (int d = 1; d < 7; ++d) EXPECT_FALSE(claimable(d)) << d << " " << openedFirst;
    }
}

TEST_F(DailyGifts, AGoldGiftOfTwoPaysTwoGoldBars) {
    // Stored day 3 and a new date give day 4, whose gift is the gold one.
    last_counted("2027/1/4 12:00:00", 3);
    at({2027, 1, 5, 8, 0, 0});
    open_menu();
    open_gifts();
    ASSERT_EQ(gift_button(4).type, GiftType::goldbar);
    ASSERT_EQ(gift_button(4).value, 2);
    const std::int32_t gold = golds(store());
    const std::int32_t coins = totalscore(store());
    tap(gift(4));
    EXPECT_EQ(golds(store()), gold + 2);
    EXPECT_EQ(totalscore(store()), coins);
    EXPECT_EQ(store().get_int("GiftClaim_4"), 1);
    // Gift 0 was never taken, and a gift passed over stays open until the cycle ends.
    EXPECT_TRUE(claimable(0)) << "earlier gifts of the cycle wait to be taken";
}

// A damaged file may hold any number as the cycle day: it neither wraps past the largest number
// nor keeps the player waiting many days for a gift.
TEST_F(DailyGifts, ACycleDayOutsideTheWeekStartsTheNextDayOnAGift) {
    struct Case {
        std::int32_t stored;
        bool endsTheCycle;  // read as its last day: the new day clears every gift
    };
    // 7 and the largest number are read as the last day, so the next day wraps to 0 and clears the
    // claims. The negative values also land on 0 but start no new cycle, so the claim on gift 6
    // stays at 1.
    const Case cases[] = {{2'147'483'647, true}, {7, true}, {-1000, false}, {-2'147'483'647 - 1, false}};
    for (const Case& c : cases) {
        // Gift 0 is left unmarked on purpose. In the negative cases nothing is cleared, so a mark
        // there would keep the first gift shut.
        for (int d = 1; d < 7; ++d) store().set_int("GiftClaim_" + std::to_string(d), 1);
        last_counted("2027/1/1 12:00:00", c.stored);
        at({2027, 1, 2, 8, 0, 0});
        restart_menu();
        EXPECT_EQ(day(), 0) << c.stored;
        EXPECT_EQ(store().get_int("GiftClaim_6"), c.endsTheCycle ? 0 : 1) << c.stored;
        open_gifts();
        EXPECT_TRUE(claimable(0)) << c.stored;
        EXPECT_FALSE(claimable(1)) << c.stored;
        tap("Menu/DailyGifts/Panel/Body/CloseButton");
    }
}

TEST_F(DailyGifts, TheDaySeenAndItsPlaceInTheCycleAreWrittenTogether) {
    last_counted("2027/1/4 12:00:00", 3);
    at({2027, 1, 5, 8, 0, 0});
    open_menu();
    EXPECT_EQ(day(), 4);
    // Saved apart, a new date with the old place would lose a day of the cycle, and a new place
    // with the old date would count the same day again at the next start.
    EXPECT_TRUE(written_together({"LastLoginTime", "CurrentLoginDay"}));
}

TEST_F(DailyGifts, AGiftOnAFullBalanceKeepsItAtTheLargest) {
    constexpr std::int32_t largest = 2'147'483'647;
    last_counted("2027/1/4 12:00:00", 3);
    at({2027, 1, 5, 8, 0, 0});
    // Room for one more bar while the gift pays two, so the sum has to stop at the largest number
    // instead of wrapping to a negative one. The gift still counts as taken.
    set_golds(store(), largest - 1, engine->random());
    set_totalscore(store(), largest, engine->random());
    open_menu();
    open_gifts();
    tap(gift(4));  // two gold bars
    tap(gift(0));  // coins
    EXPECT_EQ(golds(store()), largest);
    EXPECT_EQ(totalscore(store()), largest);
    EXPECT_EQ(store().get_int("GiftClaim_4"), 1);
    EXPECT_EQ(label("Menu/DailyGifts/Panel/Body/Coins/Count"), std::to_string(largest));
}

TEST_F(DailyGifts, ALastLoginThatIsNotADateCountsAsTheFirstRunDateAndTheMenuGoesOn) {
    // Besides plain words and an empty text, these hold a day February does not have, an hour past
    // 23 and a time without seconds. The last is the clock's own date, so a lenient reading would
    // see the same day and leave the cycle at 1; reaching 2 shows that the text was rejected.
    for (const char* text : {"yesterday", "", "2027/2/30 10:00:00", "2027/1/1 24:00:00", "2027/1/1 09:00"}) {
        last_counted(text, 1);
        restart_menu();
        EXPECT_EQ(day(), 2) << '"' << text << '"';
        // The unreadable text is replaced by the current time, so the next start compares real
        // dates again.
        EXPECT_EQ(store().get_string("LastLoginTime"), "2027/1/1 09:00:00") << text;
        open_gifts();
        EXPECT_TRUE(claimable(2)) << text;
        tap("Menu/DailyGifts/Panel/Body/CloseButton");
    }
}

}  // namespace
}  // namespace sk::test
