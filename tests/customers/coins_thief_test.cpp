// Coin piles collected or stolen, the thief and its catch, and the end of the day.
#include "tests/customers/day_fixture.h"

#include "core/progress/Currency.h"
#include "core/progress/ScrambledCounter.h"
#include "menu/MenuManager.h"

namespace sk::test {
namespace {

TEST_F(Day, CollectingAPileAddsItsCoinsAndTheBonusAndFreesThePlace) {
    struct Case {
        std::int32_t bonus;
        std::int32_t amount;
        std::int32_t gain;
    };
    // Whatever the prices and decorations, a pile never takes coins away.
    for (const Case& k : {Case{9, 20, 29}, Case{0, 12, 12}, Case{-5, 12, 12}, Case{3, -4, 3}}) {
        build(3);
        Customer& c = *seat(1)[0];
        const int place = serve_in_full(c, 12);
        Coins& pile = pile_at(place);
        ASSERT_TRUE(pile.game_object().active_self());
        hud->Bonus_coin = k.bonus;
        pile.myAmount = k.amount;
        const std::size_t freeBefore = handler->availablePositions.size();
        tap(pile.game_object());
        EXPECT_EQ(hud->totalCoins, k.gain) << k.bonus << " " << k.amount;
        EXPECT_EQ(handler->availablePositions.size(), freeBefore + 1);
        tap(pile.game_object());  // flying to the HUD: a second touch counts nothing
        EXPECT_EQ(hud->totalCoins, k.gain);
        EXPECT_EQ(handler->availablePositions.size(), freeBefore + 1);
        seconds(2);
        EXPECT_FALSE(pile.game_object().active_self()) << "it reached the coin counter";
        EXPECT_EQ(hud->coinsText->text(), std::to_string(k.gain));
        EXPECT_EQ(Coins::visible, 0);
    }
}

TEST_F(Day, APileShownInTheLastFifteenSecondsSparkles) {
    build(3);
    std::vector<Customer*> two = seat(2);
    const int early = serve_in_full(*two[0], 12);
    EXPECT_FALSE(pile_at(early).highlight->is_playing());
    handler->gameTimer = 14;
    const int late = serve_in_full(*two[1], 12);
    EXPECT_TRUE(pile_at(late).highlight->is_playing());
}

TEST_F(Day, TheThiefTakesEveryPileItPassesFromPlaceFourDownAndACatchGivesItAllBack) {
    build(9);
    handler->canBeAnUnPayingCustomer = false;  // everyone pays today
    MenuManager::handcuffNo = 2;
    std::vector<Customer*> five = seat(5);
    std::int32_t owed = 0;
    // Four piles appear; the thief sets off within a second.
    for (int n = 0; n < 4; ++n) {
        serve_in_full(*five[static_cast<std::size_t>(n)], 10 + n);
        owed += 10 + n;
    }
    seconds(1.05f);
    Thief& thief = *people.thief;
    EXPECT_TRUE(thief.bringThief);
    // The fifth pile appears ahead of it and is taken too.
    const int last = serve_in_full(*five[4], 20);
    owed += 20;
    for (int place = 0; place < 5; ++place) ASSERT_TRUE(pile_at(place).game_object().active_self() || place == last);
    while (thief.reachedPos == 4) frames(1);
    EXPECT_EQ(thief.coinsStolen, pile_at(4).myAmount) << "place 4 is passed first";
    while (thief.reachedPos >= 0) frames(1);
    EXPECT_EQ(thief.coinsStolen, owed);
    EXPECT_EQ(Coins::visible, 0);
    EXPECT_EQ(handler->availablePositions.size(), 5u) << "every robbed place is free again";
    EXPECT_EQ(hud->totalCoins, 0) << "stolen coins are not earned";

    // Caught with handcuffs while still on the screen, past the last place.
    const std::int32_t stolen = thief.coinsStolen;
    tap(thief.game_object());
    EXPECT_EQ(MenuManager::handcuffNo, 1);
    EXPECT_EQ(get_counter(engine->store(), "Handcuff"), 1);
    EXPECT_EQ(hud->totalCoins, stolen);
    EXPECT_TRUE(thief.isCaught);
    EXPECT_EQ(engine->store().get_int("ThiefCaught", 0), 1);
    EXPECT_TRUE(written_together({"Handcuff", "ThiefCaught"}));
    tap(thief.game_object());  // caught already: no second pair, no second payment
    EXPECT_EQ(MenuManager::handcuffNo, 1);
    EXPECT_EQ(hud->totalCoins, stolen);
}

TEST_F(Day, PilesThatAppearBehindTheThiefAreSafe) {
    build(9);
    handler->canBeAnUnPayingCustomer = false;
    std::vector<Customer*> five = seat(5);
    // Piles at places 0 to 3 call the thief; the customer at place 4 is still waiting.
    for (Customer* c : five)
        if (c->positionTaken != 4) serve_in_full(*c, 10);
    seconds(1.05f);
    ASSERT_TRUE(people.thief->bringThief);
    // It passes place 4 and robs place 3; a new customer pays there, behind it, and with four piles
    // on the counter again the thief is called again while it walks.
    while (people.thief->reachedPos > 2) frames(1);
    ASSERT_FALSE(pile_at(3).game_object().active_self());
    people.thief->speed = 0.1f;  // it dawdles, so the other piles still lie there
    // Every place the thief has robbed lies behind it: a new customer's pile there is safe.
    std::vector<Customer*> more = seat(1);
    const int behind = serve_in_full(*more[0], 10);
    EXPECT_EQ(behind, 3);
    EXPECT_EQ(Coins::visible, 4);
    seconds(8);  // the thief keeps being called while piles lie about
    EXPECT_TRUE(pile_at(behind).game_object().active_self());
}

TEST_F(Day, NoThiefComesOnLevelsBeforeItsTime) {
    for (int level : {7, 16}) {
        build(level);
        handler->canBeAnUnPayingCustomer = false;
        std::vector<Customer*> five = seat(5);
        for (Customer* c : five) serve_in_full(*c, 10);
        seconds(10);
        EXPECT_FALSE(people.thief->bringThief) << level;
        EXPECT_EQ(people.thief->coinsStolen, 0) << level;
    }
}

TEST_F(Day, WithoutHandcuffsTheHandcuffOfferComesOnceAfterATheft) {
    build(9);
    MenuManager::handcuffNo = 0;
    people.thief->coinsStolen = 5;  // it stole before
    people.thief->bringThiefIn();
    EXPECT_TRUE(people.thief->is_invoking("bringThiefAgain"));
    EXPECT_EQ(engine->store().get_int("handcuffPanel", 0), 2);
    people.thief->cancel_invoke("bringThiefAgain");
    people.thief->bringThiefIn();
    EXPECT_FALSE(people.thief->is_invoking("bringThiefAgain"));
    tap(people.thief->game_object());  // no handcuffs: touching does nothing
    EXPECT_FALSE(people.thief->isCaught);
}

// The day ends once, however many of its end conditions hold.
TEST_F(Day, TheDayIsReportedOverOnce) {
    build(3);
    set_totalscore(engine->store(), 500, engine->random());
    std::vector<Customer*> two = seat(2);
    const int paid = serve_in_full(*two[0], 12);
    tap(pile_at(paid).game_object());
    seconds(2);
    const int waiting = serve_in_full(*two[1], 12);

    // The last second begins: the day is over; more last-second frames change nothing.
    handler->gameTimer = 0.9f;
    seconds(1.5f);
    ASSERT_TRUE(hud->ending);
    EXPECT_TRUE(handler->timerStopped);
    EXPECT_EQ(totalscore(engine->store()), 500 + 12);

    // The last pile collected after the time is up, with every place free: reported again, and
    // still counted once.
    tap(pile_at(waiting).game_object());
    seconds(2);
    handler->ReportIfCounterEmpty();
    hud->OnGameOver();
    EXPECT_EQ(totalscore(engine->store()), 500 + 12);
    EXPECT_EQ(hud->totalCoins, 24);
}

// A frame that jumps over the last second: the day ends when the last customer has left and the
// last coins are collected.
TEST_F(Day, WhenTheLastSecondIsSkippedTheDayEndsWithTheLastCoins) {
    build(3);
    Customer& c = *seat(1)[0];
    const int place = serve_in_full(c, 12);
    handler->gameTimer = 1.5f;
    engine->step(2.0f);
    frames(2);
    EXPECT_TRUE(handler->timerStopped);
    EXPECT_FALSE(hud->ending) << "a pile still lies on the counter";
    tap(pile_at(place).game_object());
    EXPECT_TRUE(hud->ending);
}

}  // namespace
}  // namespace sk::test
