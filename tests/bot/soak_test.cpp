// The bot plays US day after day in one game, the levels going round from 1 to 10: every day
// ends, nothing logs an error, and the memory in use stays flat after the first day.
//
// The suite plays a short round. The long soak, 200 days (run it in the sanitizer build):
//   SK_SOAK_DAYS=200 build/asan/test_bot --gtest_filter='BotSoak.*'
#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/shared_state.h"
#include "bot/balance_day.h"
#include "platform/engine.h"

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime; GCC ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace sk::test {
namespace {

std::size_t heap_in_use() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

int soak_days() {
    const char* v = std::getenv("SK_SOAK_DAYS");
    const int n = v ? std::atoi(v) : 0;
    return n > 0 ? n : 20;  // every level twice
}

// Routes the log into memory; counts the error lines.
class ErrorCatcher {
public:
    ErrorCatcher() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64)), previous_(spdlog::default_logger()) {
        sink_->set_level(spdlog::level::err);
        auto logger = std::make_shared<spdlog::logger>("soak", sink_);
        logger->set_level(spdlog::level::warn);
        spdlog::set_default_logger(logger);
    }
    ~ErrorCatcher() { spdlog::set_default_logger(previous_); }
    std::vector<std::string> errors() const { return sink_->last_formatted(); }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
    std::shared_ptr<spdlog::logger> previous_;
};

TEST(BotSoak, DayAfterDayEveryDayEndsAndMemoryStaysFlat) {
    const int days = soak_days();
    ErrorCatcher log;
    reset_shared_state();
    const BalanceData balance = load_balance(default_balance_path());
    auto engine = make_headless_game(balance, 2024);
    DaySetup setup;
    prepare_store(*engine, setup);
    BotPlayer bot;  // plays one day at a time; the next day is started directly

    std::size_t after_first = 0, highest_later = 0;
    int earned_days = 0;
    for (int d = 0; d < days; ++d) {
        setup.level = 1 + d % 10;
        const DayReport day = play_bot_day(*engine, bot, setup, balance);
        ASSERT_TRUE(day.ended) << "day " << d + 1 << " (level " << setup.level << ") did not end";
        earned_days += day.earned > 0 ? 1 : 0;
        if (d == 0)
            after_first = heap_in_use();
        else
            highest_later = std::max(highest_later, heap_in_use());
    }
    EXPECT_EQ(earned_days, days) << "the bot earned nothing on some days";
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
    std::printf("soak: %d days, %zu bytes in use after the first, at most %zu after later ones\n", days, after_first,
                highest_later);
    if (days > 1) {
        // Caches fill on the first days (texts measured, pictures sized); after that a day
        // leaves nothing behind.
        constexpr std::size_t kSlack = 512 * 1024;
        EXPECT_LE(highest_later, after_first + kSlack)
            << "in use after the first day " << after_first << " bytes, later up to " << highest_later;
    }
}

}  // namespace
}  // namespace sk::test
