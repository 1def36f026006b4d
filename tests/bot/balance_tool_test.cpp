// The balance tool's arithmetic: which levels a text names, percentiles, a level's summary and
// the targets that fit the design rule.
#include <gtest/gtest.h>

#include "bot/balance_tool.h"

namespace sk::test {
namespace {

TEST(BalanceToolTest, LevelTexts) {
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"1-10", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, {"4", {4}}, {"2,5,7", {2, 5, 7}}, {"3-4,9", {3, 4, 9}},
        {"0", {}}, {"5-3", {}}, {"1-41", {}}, {"x", {}}, {"", {}}, {"2,", {2}}, {",", {}},
    };
    for (const auto& [text, levels] : cases) EXPECT_EQ(parse_levels(text), levels) << text;
}

TEST(BalanceToolTest, PercentilesByNearestRank) {
    const std::vector<int> v{50, 10, 40, 20, 30, 60, 70, 80, 90, 100};
    EXPECT_EQ(percentile(v, 10), 10);
    EXPECT_EQ(percentile(v, 50), 50);
    EXPECT_EQ(percentile(v, 90), 90);
    EXPECT_EQ(percentile(v, 100), 100);
    EXPECT_EQ(percentile({}, 50), 0);
    EXPECT_EQ(percentile({7}, 10), 7);
}

DayReport day(int earned, int target, int served = 20, int perfect = 20) {
    DayReport d;
    d.ended = true;
    d.earned = earned;
    d.target = target;
    d.expert = expert_score(target);
    d.served = served;
    d.perfect = perfect;
    return d;
}

TEST(BalanceToolTest, SummaryOfALevel) {
    // Ten days: 100, 110, ..., 190 coins against a target of 120 (expert 180).
    std::vector<DayReport> days;
    for (int i = 0; i < 10; ++i) days.push_back(day(100 + 10 * i, 120, 20, i < 5 ? 20 : 10));
    days.back().ended = false;
    const LevelSummary s = summarize(3, days);
    EXPECT_EQ(s.days, 10);
    EXPECT_EQ(s.stuck, 1);
    EXPECT_EQ(s.expert, 180);
    EXPECT_EQ(s.p10, 100);
    EXPECT_EQ(s.median, 140);
    EXPECT_DOUBLE_EQ(s.reach_target, 0.8);
    EXPECT_DOUBLE_EQ(s.reach_expert, 0.2);
    EXPECT_DOUBLE_EQ(s.perfect_share, 150.0 / 200.0);
}

TEST(BalanceToolTest, TargetsThatFitTheRule) {
    // Ten days of 100, 110, ..., 190 coins.
    std::vector<int> earned;
    std::vector<DayReport> days;
    for (int i = 0; i < 10; ++i) {
        earned.push_back(100 + 10 * i);
        days.push_back(day(100 + 10 * i, 100));
    }
    const std::pair<int, bool> cases[] = {
        {93, false},   // expert 139 on six days in ten: too easy
        {94, true},    // expert 141 on five
        {100, true},   // every day, expert 150 on five
        {101, true},   // nine days in ten, expert 151 on four
        {110, true},   // nine, expert 165 on three
        {111, false},  // eight days in ten only
    };
    for (const auto& [target, fits] : cases) EXPECT_EQ(target_fits(earned, target), fits) << target;
    const LevelSummary s = summarize(1, days);
    EXPECT_EQ(s.fit_lo, 94);
    EXPECT_EQ(s.fit_hi, 110);
}

}  // namespace
}  // namespace sk::test
