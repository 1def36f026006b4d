// A country opens when the last day of the country before it is won, whichever button the player
// leaves the end-of-day panel by; gold or a video open it earlier.
#include "core/UIManager.h"
#include "menu/MenuManager.h"
#include "shops_fixture.h"

namespace sk::test {
namespace {

class CountryDoor : public ShopsTest {
public:
    // The day at `level` ends with `coins` earned.
    void end_day(int level, std::int32_t coins) {
        open_day(level);
        UIManager::_instance->totalCoins = coins;
        UIManager::_instance->OnGameOver();
        frames(2);
    }
    // To the menu by the panel's menu button, and on to the country panel.
    void to_countries() {
        press("HUD/GameOverPanel/Panel/MenuButton");
        for (int i = 0; i < 120 * 5 && !shown("Menu/FrontPage/PlayButton"); ++i) frames(1);
        ASSERT_TRUE(shown("Menu/FrontPage/PlayButton"));
        frames(10);
        press("Menu/FrontPage/PlayButton");
        frames(2);
    }
};

TEST_F(CountryDoor, ChinaOpensFromTheMenuOnceTheTenthUsDayIsWon) {
    struct Case {
        int level;
        bool won;
        bool open;
    };
    for (const Case c : {Case{10, true, true}, Case{10, false, false}, Case{9, true, false}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << (c.won ? " won" : " lost"));
        end_day(c.level, c.won ? 100000 : 0);
        to_countries();
        EXPECT_EQ(store().get_int("ChinaOpen", 0), c.open ? 1 : 0);
        EXPECT_EQ(shown("Menu/EnvPanel/Panel/ChinaCard/China_lock"), !c.open);
        EXPECT_TRUE(shown("Menu/EnvPanel/Panel/ItalyCard/Italy_lock"));
        if (c.open) {
            tap("Menu/EnvPanel/Panel/ChinaCard");
            EXPECT_EQ(MenuManager::envNo, "China");
            EXPECT_TRUE(shown("Menu/LevelPanel"));
            EXPECT_EQ(golds(store()), 0) << "no gold asked";
        }
        store().set_int("ChinaOpen", 0);
    }
}

}  // namespace
}  // namespace sk::test
