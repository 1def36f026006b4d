// The bot plays the burger stand through the pointer: the guided first day and a busy day end on
// their end-of-day panel with the target earned.
#include <gtest/gtest.h>

#include "app/shared_state.h"
#include "bot/balance_day.h"
#include "bot/player.h"
#include "platform/engine.h"

namespace sk::test {
namespace {

TEST(AusBotDay, TheBotPlaysTheGuidedDayAndABusyDayToTheirEnd) {
    const BalanceData balance = load_balance(default_balance_path());
    for (const int level : {31, 32, 38}) {
        SCOPED_TRACE(level);
        reset_shared_state();
        auto engine = make_headless_game(balance, 5);
        DaySetup setup;
        setup.level = level;
        prepare_store(*engine, setup);
        BotOptions options;
        options.seed = 5;
        BotPlayer bot(options);
        const DayReport r = play_bot_day(*engine, bot, setup, balance);
        EXPECT_TRUE(r.ended);
        EXPECT_GE(r.earned, r.target);
        EXPECT_GT(r.served, 10);
        engine.reset();
    }
    reset_shared_state();
}

}  // namespace
}  // namespace sk::test
