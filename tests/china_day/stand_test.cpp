// The noodle stand around its pans: capacities by equipment level, the soup corner from level 13,
// pots filling bowls, the dustbin's prices and its floor at 0, the cupcake, and the ways into the
// China days (the menu's China panel, the next level from the last US day) and out of them, and
// the stand's own music.
#include "core/Coins.h"
#include "fx/SceneMusic.h"
#include "kitchen/Availability.h"
#include "menu/Loader.h"
#include "menu/MenuManager.h"
#include "platform/ui.h"
#include "tests/china_day/china_day_fixture.h"

namespace sk::test {
namespace {

class ChinaStand : public ChinaDay {
protected:
    // Takes one of the fixture's path builders, which are static and so pass as plain function
    // pointers. It counts what is shown among the first `count` paths, without telling which ones.
    int shown_of(std::string (*name)(int), int count) const {
        int n = 0;
        for (int k = 0; k < count; ++k) n += shown(name(k)) ? 1 : 0;
        return n;
    }
    // Both ends are included. The numbering starts at the first place that is locked at equipment
    // level 0: 1 for pans and pots, 2 for plates and bowls, since two of those are free from the
    // start.
    int locks_shown(const char* base, int from, int to) const {
        int n = 0;
        for (int k = from; k <= to; ++k) n += shown(std::string("Stand/") + base + std::to_string(k)) ? 1 : 0;
        return n;
    }
};

TEST_F(ChinaStand, CapacitiesFollowTheEquipmentLevels) {
    // What is open and what is locked must add up to the full stand, 3 pans, 3 pots and 6 places.
    // At level 1, two pans leave 3 - 2 = 1 pan lock, and four places leave 6 - 4 = 2 plate locks.
    struct Case {
        int upgrade, pans, pots, places;
    };
    for (const Case c : {Case{0, 1, 1, 2}, Case{1, 2, 2, 4}, Case{2, 3, 3, 6}}) {
        SCOPED_TRACE("equipment level " + std::to_string(c.upgrade));
        own_equipment(c.upgrade);
        // Level 14 has the soup corner but no guide, so every stack answers from the start.
        // Loading the scene again also clears the plates and bowls of the previous case.
        open_day(14);
        EXPECT_EQ(shown_of(pan, 3), c.pans);
        EXPECT_EQ(locks_shown("PanLock", 1, 2), 3 - c.pans);
        EXPECT_EQ(shown_of(pot, 3), c.pots);
        EXPECT_EQ(locks_shown("BowlStack/PotLock", 1, 2), 3 - c.pots);
        EXPECT_EQ(locks_shown("PlateLock", 2, 5), 6 - c.places);
        EXPECT_EQ(locks_shown("BowlStack/BowlLock", 2, 5), 6 - c.places);
        // One plate and one bowl a touch, up to the places there are; a full stand takes no more.
        for (int i = 0; i < 8; ++i) {
            tap("Stand/PlateStack");
            tap("Stand/BowlStack");
        }
        EXPECT_EQ(shown_of(plate, 6), c.places);
        EXPECT_EQ(shown_of(bowl, 6), c.places);
        // The counters count plates and bowls standing on the stand, even though nothing has been
        // ladled onto them.
        EXPECT_EQ(stand().platesFilledCount, c.places);
        EXPECT_EQ(stand().bowlsFilled, c.places);
        EXPECT_EQ(engine->store().get_int("ChinaOpen", 0), 1) << "the stand opened";
    }
}

TEST_F(ChinaStand, TheShopClosingMidDayOpensTheNewPlaces) {
    open_day(14);
    ASSERT_EQ(shown_of(pan, 3), 1);
    // This writes only to the store. The running stand takes the new levels from the
    // RefreshUpgrade call that follows, which plays the part of the shop closing.
    own_equipment(2);
    stand().RefreshUpgrade();
    EXPECT_EQ(shown_of(pan, 3), 3);
    EXPECT_EQ(shown_of(pot, 3), 3);
    EXPECT_EQ(stand().totalPlatesAvailable, 6);
    EXPECT_EQ(stand().totalBowlsAvailable, 6);
}

TEST_F(ChinaStand, EveryPadlockOpensTheUpgradesHubOverTheDay) {
    // The lowest lock of each kind, which level 0 equipment leaves shut. The day is opened anew
    // for each one, so a panel opened by the lock before cannot make the next check pass.
    for (const char* lock : {"Stand/PanLock1", "Stand/BowlStack/PotLock1", "Stand/BowlStack/BowlLock2", "Stand/PlateLock2"}) {
        SCOPED_TRACE(lock);
        open_day(14);
        ASSERT_TRUE(shown(lock));
        tap(lock);
        frames(2);
        EXPECT_TRUE(shown("HUD/UpgradePanel"));
    }
}

TEST_F(ChinaStand, NoSoupBeforeLevel13) {
    // Level 12 is the last without soup, 13 the first with it, and 20 the last China day.
    // open_level is used because the guide of level 13 would keep open_day waiting.
    for (int level : {12, 13, 20}) {
        SCOPED_TRACE("level " + std::to_string(level));
        open_level(level);
        seconds(0.2f);
        const bool soup = level >= 13;
        EXPECT_EQ(shown("Stand/SoupVeg"), soup);
        EXPECT_EQ(shown("Stand/BowlStack"), soup);
        EXPECT_EQ(shown(pot(0)), soup);
    }
}

TEST_F(ChinaStand, APotFillsExactlyTwoBowlsAndABowlTakesOneServing) {
    open_day(14);
    tap("Stand/BowlStack");
    tap("Stand/BowlStack");
    fill_pot(0);
    ChineseUtensils& p = utensil(pot(0));
    ASSERT_EQ(p.noOfServingsAvailable, 2);
    // The first pair of taps ladles one serving, 2 to 1. The second pair aims at the same bowl and
    // must leave the count at 1; the drag to the other bowl then takes it to 0.
    tap(pot(0));
    tap(bowl(0));
    tap(pot(0));
    tap(bowl(0));
    EXPECT_EQ(p.noOfServingsAvailable, 1) << "a bowl with soup takes no more";
    drag(pot(0), bowl(1));
    EXPECT_TRUE(shown(bowl(1) + "/Soup"));
    EXPECT_EQ(p.noOfServingsAvailable, 0);
    EXPECT_FALSE(p.vegAdded);
    EXPECT_FALSE(shown(pot(0) + "/Soup")) << "the pot is empty again";
    EXPECT_EQ(picture_of(pot(0) + "/Inside"), "China/pot-inside");

    // The bowl goes to a customer who asks for soup, by tap or by drag; one who does not keeps waiting.
    ASSERT_TRUE(run_until([&] {
        // Orders differ between customers, so the wait goes on until someone seated wants soup,
        // not merely until someone sits down.
        for (Customer* c : seated())
            if (c->holds(Orders::SOUP)) return true;
        return false;
    }, 40));
    // The wait only reports that such a customer exists, so the seats are searched again for the
    // customer itself. Nothing in between advances the day, so the search finds one.
    Customer* wants = nullptr;
    for (Customer* c : seated())
        if (c->holds(Orders::SOUP)) wants = c;
    tap(bowl(0));
    tap(path_of(*wants));
    EXPECT_FALSE(shown(bowl(0)));
    // Two bowls were put out and one has left; the other still counts.
    EXPECT_EQ(stand().bowlsFilled, 1);
    EXPECT_TRUE(object(bowl(0))->get<ObjectMotion>()->myParentHolder->available) << "its place is free again";
}

TEST_F(ChinaStand, TheTenthNoodlesReachTheFirstAchievementOnceAndPayTheirBonus) {
    write_first_run_defaults(engine->store(), engine->random(), FirstRunVariant::LevelScene);
    // Starting from 8 lets two plates straddle the tier: the ninth must not reach it and the tenth
    // must. Count and savings are written before the day opens, so the HUD's copy starts from them
    // too.
    engine->store().set_int("NoodlesServed", 8);
    MenuManager::set_totalscore(engine->store(), 40, engine->random());
    open_day(12);
    for (int i = 0; i < 2; ++i) tap("Stand/PlateStack");
    fill_pan(0);
    ChineseUtensils& p = utensil(pan(0));
    // At 7 seconds the noodles are past done and far from burnt, so both servings can be taken
    // from the one pan.
    ASSERT_TRUE(run_until([&] { return p.heatingTimer >= 7; }, 8));
    tap(pan(0));
    tap(plate(0));
    tap(pan(0));
    tap(plate(1));
    struct Step {
        int served, reached, savings;
    };
    // The ninth plate reaches nothing; the tenth reaches the first tier and pays 100 once.
    for (const Step step : {Step{9, 0, 40}, Step{10, 1, 140}}) {
        // Only the customer at the front of the list is served, so the wait also covers one who
        // has just been fed and has yet to make room for the next.
        ASSERT_TRUE(run_until([&] { return !seated().empty() && seated().front()->holds(Orders::NOODLES); }, 20));
        // Step 9 serves plate 0 and step 10 serves plate 1.
        const int k = step.served - 9;
        drag(plate(k), path_of(*seated().front()));
        SCOPED_TRACE(step.served);
        EXPECT_EQ(engine->store().get_int("NoodlesServed"), step.served);
        EXPECT_EQ(UIManager::_instance->n_Noodles_served, step.served) << "the HUD's copy follows";
        EXPECT_EQ(engine->store().get_int("NoodlesLevel1"), step.reached);
        EXPECT_EQ(MenuManager::totalscore(engine->store()), step.savings);
    }
    EXPECT_EQ(engine->store().get_int("claimvalue"), 1) << "the reward waits to be claimed";
}

TEST_F(ChinaStand, TheDustbinChargesThePricesAndTheDayNeverGoesBelowNothing) {
    struct Case {
        bool pot;
        int coinsBefore;
    };
    for (const Case c : {Case{false, 50}, Case{true, 50}, Case{false, 3}, Case{true, 0}}) {
        SCOPED_TRACE(std::string(c.pot ? "pot" : "pan") + " with " + std::to_string(c.coinsBefore) + " coins");
        open_day(14);
        if (c.pot)
            fill_pot(0);
        else
            fill_pan(0);
        UIManager::_instance->totalCoins = c.coinsBefore;
        const int price = c.pot ? balance.china.soupPrice : balance.china.perfectNoodlesPrice;
        tap(c.pot ? pot(0) : pan(0));
        tap("Stand/dustbin");
        EXPECT_EQ(coins(), std::max(0, c.coinsBefore - price));
        EXPECT_EQ(label("HUD/UIPanel/Coins/Value"), std::to_string(coins()));
        EXPECT_EQ(utensil(c.pot ? pot(0) : pan(0)).noOfServingsAvailable, 0);
        // The bin always says what it took, also nothing from an empty purse.
        ASSERT_TRUE(shown("Stand/DustbinText"));
        EXPECT_EQ(object("Stand/DustbinText")->get<WorldText>()->text(),
                  "-" + std::to_string(std::min(price, c.coinsBefore)));
    }
}

TEST_F(ChinaStand, ACupcakeGivesAWaitingCustomerPatienceBack) {
    write_first_run_defaults(engine->store(), engine->random(), FirstRunVariant::LevelScene);
    // The number of cupcakes lives both in MenuManager and in the store. Both are set here, and
    // both must drop to 1 when one is given.
    MenuManager::cupcakeNo = 2;
    set_counter(engine->store(), "Cupcake", 2, engine->random());
    open_day(12);
    ASSERT_TRUE(shown("Stand/Cupcake"));
    ASSERT_TRUE(run_until([&] { return !seated().empty(); }, 10));
    Customer& c = *seated().front();
    seconds(10);
    // myWaitingTime counts up from 0 as patience runs out. Making sure it is past 5 first means
    // that a value below 0.5 afterwards can only come from the cupcake.
    ASSERT_GT(c.myWaitingTime, 5);
    drag("Stand/Cupcake", path_of(c));
    EXPECT_LT(c.myWaitingTime, 0.5f) << "patience full again";
    EXPECT_EQ(MenuManager::cupcakeNo, 1);
    EXPECT_EQ(get_counter(engine->store(), "Cupcake"), 1);
    EXPECT_EQ(c.myOrder, std::vector<Orders>{Orders::NOODLES}) << "the order stays";

    // Carried over the customer and let go on the street, it feeds nobody.
    seconds(6);
    const float waited = c.myWaitingTime;
    const Vec2 from = touch_point(*engine, *object("Stand/Cupcake"));
    const Vec2 over = touch_point(*engine, c.game_object());
    const Vec2 away = engine->camera().world_to_screen(kEmptyStreet);
    engine->push_event({PlatformEvent::Kind::PointerDown, from.x, from.y});
    frames(2);
    // The gesture is built by hand because drag lets go on its target, while here the finger must
    // pass over the customer and be released elsewhere. Each leg is 15 moves, one a frame,
    // measured from the cupcake; at i = 15 the factor is 1 and the pointer is exactly on the leg's
    // end.
    for (const Vec2 to : {over, away}) {
        for (int i = 1; i <= 15; ++i) {
            const Vec2 m = from + (to - from) * (static_cast<float>(i) / 15);
            engine->push_event({PlatformEvent::Kind::PointerMove, m.x, m.y});
            frames(1);
        }
    }
    frames(3);
    engine->push_event({PlatformEvent::Kind::PointerUp, away.x, away.y});
    frames(3);
    EXPECT_GT(c.myWaitingTime, waited) << "patience ran on";
    EXPECT_EQ(MenuManager::cupcakeNo, 1);
}

TEST_F(ChinaStand, TheLastUsDayLeadsToTheFirstNoodleDayAndTheLastNoodleDayOnward) {
    for (const int last : {10, 20}) {
        SCOPED_TRACE("from level " + std::to_string(last));
        LevelManager::levelNo = last;
        MenuManager::envNo = last == 10 ? "US" : "China";
        engine->load_scene(last == 10 ? "US_Scene" : "ChinaScene");
        frames(2);
        // Asks whichever stand is running, since the loop covers both the US and the China scene.
        ASSERT_TRUE(run_until([] { return current_stand_tutorial_end(); }, 10));
        UIManager::_instance->totalCoins = 5000;
        // The day is ended directly, without playing out its two minutes on the clock.
        UIManager::_instance->OnGameOver();
        frames(2);
        press_screen(touch_point(*engine, *object("HUD/GameOverPanel/Panel/NextButton")));
        frames(3);
        EXPECT_EQ(LevelManager::levelNo, last + 1);
        if (last == 10) {
            EXPECT_EQ(engine->scene_name(), "ChinaScene");
            EXPECT_EQ(MenuManager::envNo, "China");
            EXPECT_TRUE(run_until([&] { return stand().clickPlateTut; }, 10)) << "the guided noodle day begins";
        } else {
            // The pizza stand is not in this build yet: the player goes back to the menu.
            EXPECT_NE(engine->scene_name(), "ChinaScene");
        }
    }
}

TEST_F(ChinaStand, TheMenusChinaPanelOpensItsTenDays) {
    write_first_run_defaults(engine->store(), engine->random(), FirstRunVariant::LevelScene);
    // Two levels in the store leave the third open and the fourth shut, which the checks on Level4
    // and Level3 below rely on.
    set_counter(engine->store(), "ChinaLevels", 2, engine->random());
    engine->load_scene("MenuScene");
    frames(2);
    // Chosen before the panel is activated, so that it opens with China's heading and levels.
    MenuManager::envNo = "China";
    object("Menu/LevelPanel")->set_active(true);
    frames(2);
    EXPECT_EQ(label("Menu/LevelPanel/Panel/Heading/Title"), "中国");
    EXPECT_FALSE(object("Menu/LevelPanel/Panel/Levels/Level4")->get<Button>()->interactable);
    press_screen(touch_point(*engine, *object("Menu/LevelPanel/Panel/Levels/Level3")));
    // The panel numbers its days from 1 and China follows the ten US days: 10 + 3 = 13.
    EXPECT_EQ(LevelManager::levelNo, 13);
    EXPECT_EQ(Loader::levelToLoad, "ChinaScene");
    ASSERT_TRUE(run_until([&] { return engine->scene_name() == "ChinaScene"; }, 5)) << "no coming-soon notice for China";
    // The instance is tested first because stand() dereferences it, and the wait may ask before
    // the manager exists.
    EXPECT_TRUE(run_until([&] { return China_Manager::_instance && stand().clickBowlTut; }, 10));
}

TEST_F(ChinaStand, PlaysItsOwnTuneOverTheStreet) {
    own_equipment(0);
    open_day(12);
    const SceneMusic* music = SceneMusic::instance.get();
    ASSERT_NE(music, nullptr);
    // Tune and street noise are separate sources that play at the same time; both must exist
    // before their state is read.
    ASSERT_TRUE(music->tune && music->street);
    EXPECT_EQ(music->tune->clip, "tune_china");
    EXPECT_TRUE(music->tune->is_playing());
    EXPECT_TRUE(music->street->is_playing());
}

// Raw noodles carried over the pan and let go on the padlock beside it land nowhere: they go home.
TEST_F(ChinaStand, NoodlesLetGoOnThePadlockBesideThePanStayOutOfIt) {
    own_equipment(0);
    open_day(12);
    const auto at = [&](std::string_view path) { return touch_point(*engine, *object(path)); };
    const Vec2 start = at("Stand/RawNoodles"), over = at(pan(0)), end = at("Stand/PanLock1");
    engine->push_event({PlatformEvent::Kind::PointerDown, start.x, start.y});
    frames(2);
    engine->push_event({PlatformEvent::Kind::PointerMove, over.x, over.y});
    frames(4);
    for (int i = 1; i <= 20; ++i) {  // slowly, from over the pan onto the padlock
        const Vec2 m = over + (end - over) * (static_cast<float>(i) / 20);
        engine->push_event({PlatformEvent::Kind::PointerMove, m.x, m.y});
        frames(1);
    }
    frames(4);
    engine->push_event({PlatformEvent::Kind::PointerUp, end.x, end.y});
    frames(3);
    EXPECT_FALSE(utensil(pan(0)).noodlesAdded) << "the noodles went into the pan they only crossed";
}

// A filled plate let go on a seated customer is served to that customer, even while another
// customer walks through the same spot.
TEST_F(ChinaStand, APlateLetGoOnASeatedCustomerIsServedWhileAnotherWalksPast) {
    own_equipment(0);
    open_day(12);
    tap("Stand/PlateStack");
    fill_pan(0);
    ASSERT_TRUE(run_until([&] { return utensil(pan(0)).heatingTimer >= 7; }, 8));
    tap(pan(0));
    tap(plate(0));
    ASSERT_EQ(item(plate(0)).myType, Orders::NOODLES);
    ASSERT_TRUE(run_until([&] { return !seated().empty() && seated().front()->holds(Orders::NOODLES); }, 20));
    Customer& buyer = *seated().front();
    // The last customer of the pool that is not at the counter (the overlap tests meet it last).
    Customer* passer = nullptr;
    for (int i = 0;; ++i) {
        GameObject* o = engine->find("Customers/Pool/customer_" + std::to_string(i));
        if (!o) break;
        Customer* c = o->get<Customer>();
        if (c != &buyer && !c->orderPlaced && c->positionTaken < 0) passer = c;
    }
    ASSERT_NE(passer, nullptr);
    // The passer stands in the buyer's spot, touchable, as a customer walking off unpaid is.
    passer->game_object().set_position(buyer.game_object().position());
    passer->myCollider->set_enabled(true);
    drag(plate(0), path_of(buyer));
    EXPECT_FALSE(buyer.holds(Orders::NOODLES)) << "the plate went home instead";
    EXPECT_FALSE(shown(plate(0)));
}

// A pan let go over a plate glides home beneath the plates: the plate it has just filled, touched
// at once, is picked, and the pan is not.
TEST_F(ChinaStand, APanGlidingHomeLetsThePlateItFilledBeTouched) {
    own_equipment(0);
    open_day(12);
    tap("Stand/PlateStack");
    fill_pan(0);
    ASSERT_TRUE(run_until([&] { return utensil(pan(0)).heatingTimer >= 7; }, 8));
    drag(pan(0), plate(0));
    ASSERT_EQ(item(plate(0)).myType, Orders::NOODLES);
    ASSERT_GT((object(pan(0))->position() - utensil(pan(0)).myOriginalPos).length(), 0.5f)
        << "the pan is home already: nothing to check";
    EXPECT_LT(object(pan(0))->get<SpriteRenderer>()->order, object(plate(0))->get<SpriteRenderer>()->order)
        << "the gliding pan is drawn over the plates";
    tap(plate(0));
    EXPECT_TRUE(stand().clickedNoodlePlate) << "the touch did not take the plate";
    EXPECT_FALSE(stand().clickedPan) << "the touch picked up the gliding pan";
}

// A locked pot place is drawn as part of the stand: a cold, empty pot under its padlock.
TEST_F(ChinaStand, ALockedPotPlaceShowsAColdPotUnderItsPadlock) {
    own_equipment(0);
    open_day(14);
    for (int k = 1; k <= 2; ++k) {
        const std::string lock = "Stand/BowlStack/PotLock" + std::to_string(k);
        ASSERT_TRUE(shown(lock));
        EXPECT_TRUE(shown(lock + "/IdlePot"));
        EXPECT_EQ(picture_of(lock + "/IdlePot"), "China/pot");
    }
}

}  // namespace
}  // namespace sk::test
