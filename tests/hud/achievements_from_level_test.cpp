// The achievements panel opened from the end-of-day panel: the day's time stands still while it
// is open, a claim pays there as in the menu, and closing it goes back to the end-of-day panel.
#include "content/menu/parts.h"
#include "core/Achievements.h"
#include "core/progress/Currency.h"
#include "hud_fixture.h"

namespace sk {
namespace {

class AchievementsFromLevel : public test::HudTest {
protected:
    static constexpr const char* kPanel = "HUD/AchievementsPanel";
    static constexpr const char* kButton = "HUD/GameOverPanel/Panel/AchievementsButton";
};

TEST_F(AchievementsFromLevel, OpensOverTheEndOfDayAndGoesBackToItWhenClosed) {
    menu_parts::register_achievements_panel(*engine);
    store().set_int("CokesServed", 14);
    store().set_int("CokeLevel1", 1);
    store().set_int("claimvalue", 1);
    build_hud(2, every_level(100));
    ui->totalCoins = 120;
    ui->OnGameOver();
    seconds(1);
    EXPECT_TRUE(shown(std::string(kButton) + "/AchievementHint")) << "a reward waits";

    tap_canvas(object(kButton));
    ASSERT_TRUE(run_until([&] { return shown(kPanel); }, 3));
    EXPECT_FALSE(shown("HUD/Loader2"));
    EXPECT_FALSE(shown("HUD/GameOverPanel"));
    EXPECT_EQ(engine->time().time_scale, 0) << "the level's time stands still under the panel";

    const std::int32_t coins = totalscore(store());
    tap_canvas(object(std::string(kPanel) + "/Panel/Cokes/Tier1/ClaimButton"));
    EXPECT_EQ(totalscore(store()), coins + 100);
    EXPECT_EQ(store().get_int("claimvalue", -1), 0);
    seconds(1);  // the coin label counts up while time stands still
    EXPECT_EQ(object(std::string(kPanel) + "/Panel/Coins/Count").get<Label>()->text(), std::to_string(coins + 100));

    tap_canvas(object(std::string(kPanel) + "/Panel/CloseButton"));
    frames(1);
    EXPECT_EQ(engine->find(kPanel), nullptr);
    EXPECT_TRUE(shown("HUD/GameOverPanel"));
    EXPECT_EQ(engine->time().time_scale, 1);
    EXPECT_TRUE(shown("HUD/FadePanel")) << "the flash of a panel closing";
    EXPECT_FALSE(shown(std::string(kButton) + "/AchievementHint"));
}

}  // namespace
}  // namespace sk
