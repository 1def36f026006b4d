// The achievements panel from the menu: each row's progress and state, claims that pay once,
// the balance counting up, and the menu's marker while rewards wait.
#include "core/Achievements.h"
#include "core/AchievementChild.h"
#include "core/progress/Currency.h"
#include "menu/AchievementUpgrade.h"
#include "tests/menu/menu_fixture.h"

namespace sk::test {
namespace {

// Drives the achievements panel through real menu taps and checks what ends up in the store, on
// the labels and in the host reports. A test first seeds served counts and reached flags with
// reach, then opens the menu and the panel, and only then claims, so the panel is built from the
// seeded values. Claims go through a row's button, or straight to the controller where the button
// would not be offered. The store holds the shared state: the balances, the claimed marks and
// claimvalue, the number of rewards still waiting.
class AchievementsMenu : public MenuTest {
protected:
    static constexpr const char* kPanel = "Menu/AchievementsPanel";
    // Tiers count from 1, so cell("Customers", 1) gives
    // Menu/AchievementsPanel/Panel/Customers/Tier1. The controller's Claim takes one running index
    // from 0 instead, and the two must not be mixed.
    static std::string cell(const char* line, int tier) {
        return std::string(kPanel) + "/Panel/" + line + "/Tier" + std::to_string(tier);
    }
    // Through the short loading bar, as a player gets there.
    void open_panel() {
        tap("Menu/FrontPage/AchievementsButton");
        seconds(1);
        ASSERT_TRUE(shown(kPanel));
        EXPECT_FALSE(shown("Menu/AchievementsLoading"));
    }
    // Raising the count does not mark a tier as reached, so the flags are passed separately and
    // must agree with the count. claimvalue is worked out last because waiting_claims reads the
    // store as it stands. A second call therefore counts the rows of the first one too.
    void reach(std::string_view count_key, std::int32_t count, std::initializer_list<const char*> reached) {
        store().set_int(count_key, count);
        for (const char* k : reached) store().set_int(k, 1);
        store().set_int("claimvalue", waiting_claims(store()));
    }
    std::string progress(const char* line, int tier) { return label(cell(line, tier) + "/Progress"); }
    bool claim_shown(const char* line, int tier) { return shown(cell(line, tier) + "/ClaimButton"); }
    bool tick_shown(const char* line, int tier) { return shown(cell(line, tier) + "/Tick"); }
    AchievementUpgrade& controller() { return *object(kPanel).get<AchievementUpgrade>(); }
};

TEST_F(AchievementsMenu, RowsShowProgressUpToTheThresholdAndTheClaimOnlyOnceReached) {
    reach("CustomerServed", 25, {"CustomerLevel1"});
    reach("hotdogServed", 1500, {"hotdogLevel1", "hotdogLevel2", "hotdogLevel3"});
    // The key is spelled this way in the store, and the tick expected on the first hotdog row
    // depends on that spelling. It is set after reach, so claimvalue was worked out while this row
    // was still unclaimed.
    store().set_int("hotdod1Claimed", 1);
    open_menu();
    EXPECT_TRUE(shown("Menu/FrontPage/AchievementsButton/AchievementHint"));
    open_panel();
    EXPECT_TRUE(reported("AchievmentPanel"));
    struct Row {
        const char* line;
        int tier;
        const char* progress;
        bool claim, tick;
    };
    // Progress stops at the row's own threshold: 25 customers read 20/20 on the first tier but
    // 25/100 on the second. A reached row shows the claim button until it is claimed, then the
    // tick; an unreached row shows neither.
    const Row rows[] = {
        {"Customers", 1, "20/20", true, false},    {"Customers", 2, "25/100", false, false},
        {"Customers", 3, "25/1000", false, false}, {"Hotdogs", 1, "10/10", false, true},
        {"Hotdogs", 3, "1000/1000", true, false},  {"Pizzas", 1, "0/10", false, false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(progress(r.line, r.tier), r.progress) << r.line << r.tier;
        EXPECT_EQ(claim_shown(r.line, r.tier), r.claim) << r.line << r.tier;
        EXPECT_EQ(tick_shown(r.line, r.tier), r.tick) << r.line << r.tier;
    }
}

TEST_F(AchievementsMenu, AClaimPaysOnceAndOnlyForAReachedRow) {
    reach("CustomerServed", 25, {"CustomerLevel1"});
    open_menu();
    open_panel();
    const std::int32_t coins = totalscore(store());
    const std::int32_t gold = golds(store());
    tap(cell("Customers", 1) + "/ClaimButton");
    EXPECT_EQ(totalscore(store()), coins + 100);
    EXPECT_EQ(store().get_int("Customer1Claimed"), 1);
    // The fallback of -1 separates a stored 0 from a key that was never written.
    EXPECT_EQ(store().get_int("claimvalue", -1), 0);
    EXPECT_EQ(AchievementChild::check_claim, 0);
    EXPECT_TRUE(reported("ClamAchievement"));
    EXPECT_TRUE(tick_shown("Customers", 1));
    EXPECT_FALSE(claim_shown("Customers", 1));

    // Pressed again, or on a row not reached (however the press arrives): nothing more.
    const auto claims = reports().size();
    // Index 0 is the row just paid. Index 1 is the second customer tier, which needs 100 and has
    // only 25, so its claimed key must not even be created. The report count taken above shows
    // that a refused claim is not reported either.
    controller().Claim(0);
    controller().Claim(1);
    controller().Claim(26);
    EXPECT_EQ(totalscore(store()), coins + 100);
    EXPECT_EQ(golds(store()), gold);
    EXPECT_FALSE(store().has_key("Customer2Claimed"));
    EXPECT_EQ(store().get_int("claimvalue", -1), 0);
    EXPECT_EQ(reports().size(), claims);
}

TEST_F(AchievementsMenu, AFiveGoldClaimCountsTheGoldLabelUpOneAFrameForFiveFrames) {
    reach("CustomerServed", 1000, {"CustomerLevel1", "CustomerLevel2", "CustomerLevel3"});
    open_menu();
    open_panel();
    const std::int32_t gold = golds(store());
    const std::string shown_gold = std::string(kPanel) + "/Panel/Golds/Count";
    ASSERT_EQ(label(shown_gold), std::to_string(gold));
    tap(cell("Customers", 3) + "/ClaimButton");
    // The stored balance takes the whole reward at once; only the label lags behind. Code that
    // needs the true amount must read the store, not the label.
    EXPECT_EQ(golds(store()), gold + 5);
    // The claim came with the tap's last frame: the first step at once, then one a frame.
    std::vector<std::string> seen{label(shown_gold)};
    // Six frames plus the sample taken before the loop make seven readings. The count needs five
    // of them, and the last two must stay at gold + 5, which shows that it stops there.
    for (int f = 0; f < 6; ++f) {
        frames(1);
        seen.push_back(label(shown_gold));
    }
    std::vector<std::string> want;
    for (int step : {1, 2, 3, 4, 5, 5, 5}) want.push_back(std::to_string(gold + step));
    EXPECT_EQ(seen, want);
}

TEST_F(AchievementsMenu, AClaimOnAFullBalanceKeepsItAtTheLargestAndIsWrittenWithItsMark) {
    constexpr std::int32_t largest = 2'147'483'647;
    reach("CustomerServed", 150, {"CustomerLevel1", "CustomerLevel2"});
    // There is room for 10 more coins while the first tier pays 100, so a plain addition would
    // overflow the 32-bit balance. The gold balance has no room at all.
    set_totalscore(store(), largest - 10, engine->random());
    set_golds(store(), largest, engine->random());
    open_menu();
    open_panel();
    tap(cell("Customers", 1) + "/ClaimButton");
    tap(cell("Customers", 2) + "/ClaimButton");
    EXPECT_EQ(totalscore(store()), largest);
    EXPECT_EQ(golds(store()), largest);
    // The reward, its claimed mark and the waiting count belong in one write. Saved apart, an
    // interruption could leave gold paid with the claim still open, or a claim closed without its
    // gold.
    EXPECT_TRUE(written_together({"Golds", "Customer2Claimed", "claimvalue"}));
    seconds(1);
    EXPECT_EQ(label(std::string(kPanel) + "/Panel/Golds/Count"), std::to_string(largest));
}

TEST_F(AchievementsMenu, AfterEveryClaimNothingWaitsAndTheMarkerIsGone) {
    reach("CustomerServed", 120, {"CustomerLevel1", "CustomerLevel2"});
    reach("CokesServed", 12, {"CokeLevel1"});
    // A count left too low by an older game: the claims never take it below zero.
    store().set_int("claimvalue", 1);
    open_menu();
    EXPECT_TRUE(shown("Menu/FrontPage/AchievementsButton/AchievementHint"));
    open_panel();
    const std::int32_t coins = totalscore(store());
    const std::int32_t gold = golds(store());
    // Three claims run against a stored count of 1. Taking one off each time without a floor would
    // end at -2. Together they pay 200 coins and one gold bar.
    tap(cell("Customers", 1) + "/ClaimButton");
    tap(cell("Customers", 2) + "/ClaimButton");
    tap(cell("Cokes", 1) + "/ClaimButton");
    EXPECT_EQ(totalscore(store()), coins + 200);
    EXPECT_EQ(golds(store()), gold + 1);
    EXPECT_EQ(store().get_int("claimvalue", -1), 0);
    tap(std::string(kPanel) + "/Panel/CloseButton");
    // The close button takes the panel out of the scene rather than hiding it, and the lookup is
    // made a frame later, once the removal has happened.
    frames(1);
    EXPECT_EQ(engine->find(kPanel), nullptr);
    EXPECT_FALSE(shown("Menu/FrontPage/AchievementsButton/AchievementHint"));
}

}  // namespace
}  // namespace sk::test
