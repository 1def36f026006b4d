// A batch reaches the file all at once: another reader sees none of it until it ends.
#include <gtest/gtest.h>

#include "platform/store/sqlite_pref_store.h"
#include "store_test_support.h"

namespace sk {
namespace {

TEST(StoreBatch, OtherReadersSeeAllOrNothing) {
    test::TempDir dir;
    const std::string path = dir.file("progress.db");
    auto writer = open_pref_store(path, false);
    writer.store->set_int("Before", 1);
    {
        // Batches nest: the inner one's end leaves its write with the outer one, and the file
        // changes only when the outer one ends.
        PrefBatch outer(*writer.store);
        writer.store->set_int("A", 1);
        {
            PrefBatch inner(*writer.store);
            writer.store->set_string("B", "two");
        }
        writer.store->set_int("C", 3);
        EXPECT_EQ(writer.store->get_string("B"), "two") << "the writer reads its own batch at once";

        // Opened on the same file in the middle of the batch. Seeing "Before" proves it reads the
        // right data, so the missing keys are missing because of the batch.
        auto reader = open_pref_store(path, false);
        EXPECT_TRUE(reader.set_aside_path.empty());
        EXPECT_EQ(reader.store->get_int("Before"), 1);
        EXPECT_FALSE(reader.store->has_key("A"));
        EXPECT_FALSE(reader.store->has_key("B")) << "an inner batch's end writes nothing yet";
        EXPECT_FALSE(reader.store->has_key("C"));
    }
    // Opened after the outer batch has ended, so all three values must be there together.
    auto reader = open_pref_store(path, false);
    EXPECT_EQ(reader.store->get_int("A"), 1);
    EXPECT_EQ(reader.store->get_string("B"), "two");
    EXPECT_EQ(reader.store->get_int("C"), 3);
    // The second stores opened on the file must not have cost the writer its right to write.
    EXPECT_TRUE(writer.store->writable());
}

}  // namespace
}  // namespace sk
