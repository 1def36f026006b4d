// The pool behind coroutine frames: blocks in size classes of 64 bytes up to 4 KiB, each class a
// free list threaded through its free blocks. Frames are made and freed on the game's thread
// only (the lists are per thread all the same). Memory handed out once stays in the pool, so it
// is bounded by the most tasks ever alive at once. Under the address sanitizer frames come
// straight from the heap, so that a frame used after its end is still caught.
#include <cstddef>
#include <new>
#include <utility>

#include "platform/task.h"

namespace sk {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGrain = 64;
constexpr std::size_t kClasses = 64;  // up to 4 KiB; larger frames go to the heap

struct FreeBlock {
    FreeBlock* next;
};

struct FreeLists {
    FreeBlock* heads[kClasses] = {};
    ~FreeLists() {
        for (FreeBlock*& head : heads)
            while (head) ::operator delete(std::exchange(head, head->next));
    }
};

thread_local FreeLists t_free;

std::size_t size_class(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

}  // namespace

void* Task::promise_type::operator new(std::size_t size) {
    const std::size_t c = size_class(size);
    if (!kPooled || c >= kClasses) return ::operator new(size);
    if (FreeBlock* b = t_free.heads[c]) {
        t_free.heads[c] = b->next;
        return b;
    }
    return ::operator new((c + 1) * kGrain);
}

void Task::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t c = size_class(size);
    if (!kPooled || c >= kClasses) {
        ::operator delete(frame);
        return;
    }
    auto* b = static_cast<FreeBlock*>(frame);
    b->next = t_free.heads[c];
    t_free.heads[c] = b;
}

}  // namespace sk
