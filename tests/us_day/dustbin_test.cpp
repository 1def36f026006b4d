// A burnt sausage thrown away costs coins: the HUD's count drops, never below nothing, and the
// penalty floats over the dustbin for a second while there were coins to lose.
#include "tests/us_day/us_day_player.h"

namespace sk::test {
namespace {

class UsDustbin : public UsDayPlayed {
protected:
    // Plays until the day's coins reach `coins` (none: plays nothing), then lets the first
    // sausage on the grill burn and taps it and then the dustbin.
    void bin_a_burnt_sausage_with(int coins) {
        open_level(2);
        start_the_day();
        for (float t = 0; t < 100 && UIManager::_instance->totalCoins < coins; t += 0.25f) {
            pick_up_coins();
            tend_grills();
            serve_someone();
            restock();
            seconds(0.25f);
        }
        ASSERT_GE(UIManager::_instance->totalCoins, coins);
        if (!shown(sausage(0))) tap("Stand/SausageBox");
        ASSERT_TRUE(run_until([&] { return picture_of(sausage(0)) == us_layout::pic::kSausages[3]; }, 15));
        before = UIManager::_instance->totalCoins;
        tap(sausage(0));
        tap("Stand/dustbin");
    }
    int before = 0;
};

TEST_F(UsDustbin, ABurntSausageCostsTenCoinsAndShowsThePenalty) {
    bin_a_burnt_sausage_with(20);
    EXPECT_FALSE(shown(sausage(0)));
    EXPECT_EQ(UIManager::_instance->totalCoins, before - 10);
    ASSERT_TRUE(shown("Stand/DustbinText"));
    EXPECT_EQ(object("Stand/DustbinText")->get<WorldText>()->text(), "-10");
    const Vec3 start = UIManager::_instance->dustbintextintialposition;
    seconds(1.2f);
    EXPECT_FALSE(shown("Stand/DustbinText"));
    EXPECT_EQ(object("Stand/DustbinText")->position(), start);
}

TEST_F(UsDustbin, TheDaysCoinsNeverGoBelowNothing) {
    bin_a_burnt_sausage_with(0);
    ASSERT_EQ(before, 0);
    EXPECT_FALSE(shown(sausage(0))) << "the sausage is thrown away all the same";
    EXPECT_EQ(UIManager::_instance->totalCoins, 0);
    EXPECT_EQ(label("HUD/UIPanel/Coins/Value"), "0");
    ASSERT_TRUE(shown("Stand/DustbinText")) << "the bin says it took nothing";
    EXPECT_EQ(object("Stand/DustbinText")->get<WorldText>()->text(), "-0");
}

// Held over the bin, a burnt sausage shows what throwing it away would take now; an empty purse
// loses nothing, and the bin says so before and after.
TEST_F(UsDustbin, HeldOverTheBinASausageShowsItsChargeAlsoAtAnEmptyPurse) {
    open_level(2);
    start_the_day();
    tap("Stand/SausageBox");
    ASSERT_TRUE(run_until([&] { return picture_of(sausage(0)) == us_layout::pic::kSausages[3]; }, 15));
    ASSERT_EQ(UIManager::_instance->totalCoins, 0);
    const Vec2 from = touch_point(*engine, *object(sausage(0)));
    const Vec2 to = touch_point(*engine, *object("Stand/dustbin"));
    engine->push_event({PlatformEvent::Kind::PointerDown, from.x, from.y});
    frames(2);
    EXPECT_FALSE(shown("Stand/DustbinText")) << "nothing is over the bin yet";
    for (int i = 1; i <= 20; ++i) {
        const Vec2 m = from + (to - from) * (static_cast<float>(i) / 20);
        engine->push_event({PlatformEvent::Kind::PointerMove, m.x, m.y});
        frames(1);
    }
    frames(6);
    ASSERT_TRUE(shown("Stand/DustbinText")) << "held over the bin";
    EXPECT_EQ(object("Stand/DustbinText")->get<WorldText>()->text(), "-0");
    // Taken away from the bin, the charge goes.
    engine->push_event({PlatformEvent::Kind::PointerMove, 960, 600});
    frames(6);
    EXPECT_FALSE(shown("Stand/DustbinText"));
    engine->push_event({PlatformEvent::Kind::PointerMove, to.x, to.y});
    frames(6);
    EXPECT_TRUE(shown("Stand/DustbinText"));
    engine->push_event({PlatformEvent::Kind::PointerUp, to.x, to.y});
    frames(3);
    EXPECT_FALSE(shown(sausage(0)));
    ASSERT_TRUE(shown("Stand/DustbinText")) << "the bin says what it took";
    EXPECT_EQ(object("Stand/DustbinText")->get<WorldText>()->text(), "-0");
    seconds(1.2f);
    EXPECT_FALSE(shown("Stand/DustbinText"));
}

}  // namespace
}  // namespace sk::test
