// Reading an int from the cache happens every frame, so it must not allocate. This file counts
// every allocation of the test program to check it.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/store/sqlite_pref_store.h"

namespace {
std::atomic<long> allocations{0};
}

// The replacements below pair malloc with free by design; GCC cannot see that.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    ++allocations;
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { operator delete(block); }
void operator delete(void* block, std::size_t) noexcept { operator delete(block); }
void operator delete[](void* block, std::size_t) noexcept { operator delete(block); }

namespace sk {
namespace {

TEST(StoreReads, GetIntAndHasKeyDoNotAllocate) {
    auto opened = open_pref_store(":memory:", false);
    PrefStore& store = *opened.store;
    for (int i = 0; i < 100; ++i) store.set_int("CustomerServedWithAVeryLongKeyName" + std::to_string(i), i);
    store.set_string("Text", "t");

    const long before = allocations.load();
    long sum = 0;
    for (int round = 0; round < 100; ++round) {
        sum += store.get_int("CustomerServedWithAVeryLongKeyName42");
        sum += store.get_int("NotThereAtAllWithAnEvenLongerKeyName", 1);
        sum += store.get_int("Text", 2);
        sum += store.has_key("CustomerServedWithAVeryLongKeyName7") ? 1 : 0;
    }
    const long during = allocations.load() - before;
    EXPECT_EQ(sum, 100 * (42 + 1 + 2 + 1));
    EXPECT_EQ(during, 0);
}

}  // namespace
}  // namespace sk
