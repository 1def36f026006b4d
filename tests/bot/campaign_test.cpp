// The campaign tool: the same seed plays the same campaign whatever the number of workers, its
// results cross a pipe unchanged, a buying policy's step goes through the shop's own buttons, and
// the hand gets back to the menu past an offer raised late over the end of the day.
#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include "bot/balance_buying.h"
#include "bot/balance_campaign.h"
#include "bot/balance_day.h"
#include "bot/balance_workers.h"
#include "bot/menu_hand.h"
#include "bot/player.h"
#include "app/shared_state.h"
#include "core/UIManager.h"
#include "core/progress/Currency.h"
#include "core/progress/ScrambledCounter.h"
#include "platform/component.h"
#include "platform/engine.h"

namespace sk::test {
namespace {

const BalanceData& balance() {
    static const BalanceData b = load_balance(default_balance_path());
    return b;
}

TEST(CampaignTest, TheSameSeedPlaysTheSameCampaignWhateverTheWorkers) {
    spdlog::set_level(spdlog::level::err);
    auto play = [](std::size_t job) {
        CampaignSetup setup;
        setup.seed = 1 + job;
        setup.last_level = 2;
        setup.casual = job == 1;
        return encode_campaign(play_campaign(balance(), setup));
    };
    const auto alone = run_jobs(2, 1, play);
    const auto shared = run_jobs(2, 2, play);
    ASSERT_TRUE(alone[0] && alone[1] && shared[0] && shared[1]);
    EXPECT_EQ(*alone[0], *shared[0]);
    EXPECT_EQ(*alone[1], *shared[1]);
    for (const auto& text : alone) {
        const std::optional<CampaignResult> r = decode_campaign(*text);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->stopped, "");
        EXPECT_FALSE(r->failed);
        ASSERT_EQ(r->levels.size(), 2u);
        for (const CampaignLevel& l : r->levels) {
            EXPECT_GE(l.tries, 1) << l.level;
            EXPECT_GE(l.earned, balance().targets[static_cast<std::size_t>(l.level)]) << "the level was won";
        }
        EXPECT_EQ(encode_campaign(*r), *text) << "decoded as it was encoded";
    }
}

TEST(CampaignTest, ABadResultTextIsRefused) {
    for (const char* text : {"", "seed x\n", "seed 1\nlevel 1 2\nstopped \n", "seed 1\nlevel 1 1 300 0 0 5 0 0 0 0 - -\n", "seed 1\nlevel 1 1 300 0 0 5 0 0 0 0 3x0 -\nstopped \n"})
        EXPECT_FALSE(decode_campaign(text)) << text;
    CampaignResult r;
    r.seed = 4;
    r.levels.push_back({3, 2, 410, 1, true, 120, 7, 900, 9, 1, "Grills 1, US_TableCover 2", {380, 410}});
    r.stopped = "level 4 lost 30 times";
    const auto back = decode_campaign(encode_campaign(r));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->levels[0].bought, "Grills 1, US_TableCover 2");
    EXPECT_EQ(back->levels[0].gold, 7);
    EXPECT_EQ(back->levels[0].days, (std::vector<int>{380, 410}));
    EXPECT_EQ(back->levels[0].arrived_coins, 900);
    EXPECT_EQ(back->stopped, r.stopped);
    EXPECT_FALSE(back->failed);
    r.failed = true;
    EXPECT_TRUE(decode_campaign(encode_campaign(r))->failed);
}

TEST(CampaignTest, PaybackTakesTheSoonestPaidBackItemThatIsAffordable) {
    auto item = [](const char* name, std::int32_t coins, std::int32_t gold, double gain) {
        Purchase p;
        p.item = name;
        p.coins = coins;
        p.gold = gold;
        p.gain = gain;
        return p;
    };
    // Paid back in 10 days, 4 days (but gold it lacks), 5 days, and never.
    const std::vector<Purchase> shop{item("slow", 100, 0, 10), item("gold", 100, 3, 100), item("quick", 400, 0, 80),
                                     item("look", 50, 0, 0)};
    struct Case {
        std::int32_t coins, gold;
        BuyingPolicy policy;
        const char* pick;  // nullptr: nothing
    };
    for (const Case c : {Case{1000, 0, BuyingPolicy::Payback, "quick"}, Case{1000, 3, BuyingPolicy::Payback, "gold"},
                         Case{300, 0, BuyingPolicy::Payback, "slow"}, Case{60, 0, BuyingPolicy::Payback, nullptr},
                         Case{1000, 3, BuyingPolicy::None, nullptr}}) {
        const auto p = next_purchase(c.policy, shop, c.coins, c.gold);
        if (!c.pick) {
            EXPECT_FALSE(p) << c.coins;
        } else {
            EXPECT_EQ(p ? p->item : "", c.pick) << c.coins << " coins, " << c.gold << " gold";
        }
    }
}

TEST(CampaignTest, APolicyStepBuysThroughTheShopsButtons) {
    spdlog::set_level(spdlog::level::err);
    reset_shared_state();
    auto engine = make_headless_game(balance(), 3);
    engine->load_scene("MenuScene");
    MenuHand hand(*engine, 120);
    ASSERT_TRUE(hand.wait_for_front_page());
    PrefStore& store = engine->store();
    set_totalscore(store, 5000, engine->random());
    set_golds(store, 10, engine->random());
    const auto useful = useful_purchases(store, "US", 400, 20);
    ASSERT_FALSE(useful.empty());
    // Each useful item in turn, through the buttons: exactly its price leaves the store and the
    // item is there; the front page comes back.
    int bought = 0;
    for (const Purchase& p : useful) {
        SCOPED_TRACE(p.label());
        const std::int32_t coins = totalscore(store), gold = golds(store);
        if (p.coins > coins || p.gold > gold) continue;
        const int taps = hand.taps();
        ASSERT_TRUE(p.decoration ? hand.buy_decoration(p.item, p.design) : hand.buy_equipment(p.item));
        EXPECT_GT(hand.taps(), taps);
        EXPECT_EQ(totalscore(store), coins - p.coins);
        EXPECT_EQ(golds(store), gold - p.gold);
        if (p.decoration) {
            EXPECT_TRUE(store.has_key(p.item == "US_TableCover" ? "US/base-flat-" + std::to_string(p.design + 1)
                                                                : "US/top-floor-" + std::to_string(p.design + 1)));
        } else {
            EXPECT_EQ(get_counter(store, p.item + "Upgrade"), p.design);
        }
        EXPECT_TRUE(hand.at_front_page());
        ++bought;
        if (bought == 3) break;
    }
    EXPECT_GT(bought, 0);
    // An item held already is no longer offered.
    for (const Purchase& p : useful_purchases(store, "US", 400, 20))
        if (!p.decoration) {
            EXPECT_GT(p.design, get_counter(store, p.item + "Upgrade")) << p.label();
        }
    engine.reset();
    reset_shared_state();
}

// Raises the whistle offer over the end-of-day panel once `after` real seconds have passed, as
// the game does when the day's last customer walks off late.
struct LateWhistleOffer final : Component {
    float after = 0, waited = 0;
    bool* raised = nullptr;
    void update() override {
        if (waited >= after) return;
        waited += engine().time().unscaled_delta;
        if (waited >= after && UIManager::_instance) {
            UIManager::_instance->Whistle();
            *raised = engine().find("HUD/Whistle/Panel/Close") != nullptr;
        }
    }
};

TEST(CampaignTest, AnOfferRaisedLateOverTheEndOfTheDayIsClosedAndTheMenuComesBack) {
    spdlog::set_level(spdlog::level::err);
    // The hand reads the panel for three seconds, then looks for offers and presses the menu
    // button: one offer comes just before that look (it still ignores taps then), one while the
    // menu button is held down.
    for (const float after : {2.85f, 3.01f}) {
        SCOPED_TRACE(after);
        reset_shared_state();
        auto engine = make_headless_game(balance(), 5);
        DaySetup setup;
        setup.level = 1;
        prepare_store(*engine, setup);
        BotPlayer bot;
        ASSERT_TRUE(play_bot_day(*engine, bot, setup, balance()).ended);
        bool raised = false;
        LateWhistleOffer& offer = engine->create("LateOffer").add<LateWhistleOffer>();
        offer.after = after;
        offer.raised = &raised;
        MenuHand hand(*engine, 120);
        EXPECT_TRUE(hand.leave_day_for_menu());
        EXPECT_TRUE(raised);
        EXPECT_TRUE(hand.at_front_page());
        engine.reset();
        reset_shared_state();
    }
}

}  // namespace
}  // namespace sk::test
