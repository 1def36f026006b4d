// The front page's gold bars and coins follow the store, and a store that did not change is not
// decoded again: a long counter text costs its decoding once, not once a frame.
#include "core/progress/Currency.h"
#include "core/progress/EncryptionHandler64.h"
#include "tests/menu/menu_fixture.h"

namespace sk::test {
namespace {

using MenuBalancesTest = MenuTest;

TEST_F(MenuBalancesTest, ALongCounterTextIsDecodedWhenItChangesNotEveryFrame) {
    open_menu();
    const std::string gold_label = "Menu/FrontPage/Golds/Count";
    const std::string coin_label = "Menu/FrontPage/Coins/Count";
    ASSERT_EQ(label(gold_label), "1");

    // A damaged or edited file may hold megabytes of table letters in one counter.
    const std::string nine = std::string(EncryptionHandler64::encryptedStringCorrespondingToInt[9]);
    std::string letters;
    for (int i = 0; i < 1 << 20; ++i) letters += nine;
    store().set_string("Golds", "a-" + letters + "-b-c");
    frames(1);
    EXPECT_EQ(label(gold_label), std::to_string(golds(store())));
    const int reads = text_reads("Golds");
    frames(120);
    EXPECT_EQ(text_reads("Golds"), reads) << "a second of frames decoded an unchanged store again";

    // A change anywhere is shown in the next frame.
    set_golds(store(), 25, engine->random());
    set_totalscore(store(), 4321, engine->random());
    frames(1);
    EXPECT_EQ(label(gold_label), "25");
    EXPECT_EQ(label(coin_label), "4321");
}

}  // namespace
}  // namespace sk::test
