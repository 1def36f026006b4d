// Playing sounds in steady use must not touch the heap: these calls run every frame.
// This program counts every allocation made through operator new on the test's thread.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "device_fixtures.h"

namespace {
thread_local bool counting = false;
thread_local long allocations = 0;
}  // namespace

// Both halves are replaced together, so malloc pairs with free; GCC cannot see that once
// it inlines them into callers and warns of a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (counting) ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace sk {
namespace {

class SteadyPlay : public ::testing::TestWithParam<bool> {};

TEST_P(SteadyPlay, PlayStopAndAdvanceNeverAllocate) {
    auto device = test::open_device(GetParam());
    ASSERT_NE(device, nullptr);
    const auto samples = test::tone(0.05);
    const ClipId clip = device->load_clip("blip", samples, 22050);
    const VoiceId loop = device->play(clip, true, 1.0f);

    counting = true;
    allocations = 0;
    for (int frame = 0; frame < 2000; ++frame) {
        const VoiceId v = device->play(clip, false, 0.5f);  // more than the slots: voices get cut
        if (frame % 3 == 0) device->stop(v);
        (void)device->is_playing(v);
        (void)device->is_playing(loop);
        device->advance(1.0 / 120.0);
    }
    device->set_global_volume(0.3f);
    counting = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_TRUE(device->is_playing(loop));
}

INSTANTIATE_TEST_SUITE_P(Devices, SteadyPlay, ::testing::Values(false, true),
                         test::device_name);

}  // namespace
}  // namespace sk
