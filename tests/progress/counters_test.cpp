// Counters and the two currencies over a real store.
#include <gtest/gtest.h>

#include <string>

#include "core/progress/Currency.h"
#include "core/progress/EncryptionHandler64.h"
#include "core/progress/ScrambledCounter.h"
#include "platform/store/sqlite_pref_store.h"

namespace sk {
namespace {

class CounterTest : public ::testing::Test {
protected:
    StoreOpenResult opened = open_pref_store(":memory:", false);
    PrefStore& store = *opened.store;
    Random random{42};
};

TEST_F(CounterTest, CurrenciesRoundTripAsScrambledTextUnderTheirKeys) {
    EXPECT_EQ(golds(store), 0);
    EXPECT_EQ(totalscore(store), 0);
    set_golds(store, 7, random);
    set_totalscore(store, 2'147'483'647, random);
    EXPECT_EQ(golds(store), 7);
    EXPECT_EQ(totalscore(store), 2'147'483'647);
    EXPECT_EQ(store.get_int("Golds", -1), -1) << "never stored as a plain number";
    EXPECT_EQ(EncryptionHandler64::Decrypt(store.get_string("Golds")), 7);
    EXPECT_EQ(EncryptionHandler64::Decrypt(store.get_string("TotalScore")), 2'147'483'647);
    set_counter(store, "OvenUpgrade", 2, random);
    EXPECT_EQ(get_counter(store, "OvenUpgrade"), 2);
}

// A scrambled text may stand for a number past 32 bits; the game holds it at the largest count
// rather than cutting it to a negative or unrelated one.
TEST_F(CounterTest, NumbersPastWhatACounterHoldsReadAsTheLargestCount) {
    std::string twenty;
    for (int i = 0; i < 20; ++i) twenty += EncryptionHandler64::encryptedStringCorrespondingToInt[4];
    // 2^32 + 5: cut to 32 bits it would read as 5.
    const std::string past_32_bits = EncryptionHandler64::Encrypt("4294967301", random);
    // Cut to 32 bits this reads as -1294967296.
    const std::string negative_when_cut = EncryptionHandler64::Encrypt("3000000000", random);
    for (const std::string& text : {"abc-" + twenty + "-def-ghi", past_32_bits, negative_when_cut}) {
        SCOPED_TRACE(text);
        store.set_string("Golds", text);
        store.set_string("TotalScore", text);
        EXPECT_EQ(golds(store), 2'147'483'647);
        EXPECT_EQ(totalscore(store), 2'147'483'647);
    }
}

TEST_F(CounterTest, UnreadableOrMissingCountersReadAsZero) {
    store.set_string("Cupcake", "garbage");
    store.set_int("Handcuff", 12);  // a plain number is not a scrambled counter
    EXPECT_EQ(get_counter(store, "Cupcake"), 0);
    EXPECT_EQ(get_counter(store, "Handcuff"), 0);
    EXPECT_EQ(get_counter(store, "NeverWritten"), 0);
}

// A reward on a balance already at its largest (or read so from a damaged file) must not wrap
// it negative; what is taken never leaves less than nothing.
TEST_F(CounterTest, AddingHoldsAtTheEndsOfTheRange) {
    constexpr std::int32_t largest = 2'147'483'647;
    struct Case {
        std::int32_t held, amount, expected;
    };
    const Case cases[] = {
        {7, 5, 12}, {largest - 1, 5, largest}, {largest, 1, largest},  {largest, largest, largest},
        {3, -5, 0}, {0, -largest - 1, 0},      {largest, -largest, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.held) + " + " + std::to_string(c.amount));
        set_golds(store, c.held, random);
        EXPECT_EQ(add_golds(store, c.amount, random), c.expected);
        EXPECT_EQ(golds(store), c.expected);
        set_counter(store, "NorthStars", c.held, random);
        EXPECT_EQ(add_to_counter(store, "NorthStars", c.amount, random), c.expected);
    }
    store.set_string("TotalScore", EncryptionHandler64::Encrypt("99999999999", random));  // read as the largest
    EXPECT_EQ(add_totalscore(store, 100, random), largest);
}

TEST_F(CounterTest, NegativeCounterIsStoredAsZeroInsteadOfAnUnrelatedNumber) {
    // Scrambled as it stands, -1000000 would come back as 999695 gold bars.
    set_golds(store, -1'000'000, random);
    EXPECT_EQ(golds(store), 0);
    set_counter(store, "Handcuff", -1, random);
    EXPECT_EQ(get_counter(store, "Handcuff"), 0);
}

}  // namespace
}  // namespace sk
