#pragma once
// Counts heap allocations in a benchmark program: the global allocation functions are replaced,
// and an allocation is counted while an `AllocationCount` lives (or `g_counting` is set).
// Include this header in exactly one file of a program: it defines the replaced functions.
// To find who allocates, run under gdb with `break sk::bench::counted_allocation` and take `bt`.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace sk::bench {

inline std::atomic<bool> g_counting{false};
inline std::atomic<std::uint64_t> g_allocations{0};

// Kept out of line so that a debugger can stop on every counted allocation.
[[gnu::noinline]] inline void counted_allocation() {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    asm volatile("");
}

inline void note_allocation() {
    if (g_counting.load(std::memory_order_relaxed)) counted_allocation();
}

// Counts the allocations made while it lives.
class AllocationCount {
public:
    AllocationCount() : before_(g_allocations.load(std::memory_order_relaxed)) {
        g_counting.store(true, std::memory_order_relaxed);
    }
    ~AllocationCount() { g_counting.store(false, std::memory_order_relaxed); }
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;
    std::uint64_t taken() const { return g_allocations.load(std::memory_order_relaxed) - before_; }

private:
    std::uint64_t before_;
};

}  // namespace sk::bench

// ---- the replaced global allocation functions ------------------------------------------------

namespace {

void* allocate(std::size_t size) {
    sk::bench::note_allocation();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* allocate_aligned(std::size_t size, std::align_val_t alignment) {
    sk::bench::note_allocation();
    const auto a = static_cast<std::size_t>(alignment);
    const std::size_t rounded = size == 0 ? a : (size + a - 1) / a * a;  // aligned_alloc wants a multiple
    if (void* p = std::aligned_alloc(a, rounded)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t a) { return allocate_aligned(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return allocate_aligned(size, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
