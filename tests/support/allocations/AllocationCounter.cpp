/*
 * Replaces the global allocation operators with ones built on malloc and free, which add to a
 * shared counter while counting is on. Start and Stop switch that counting for the whole program,
 * so allocations from other threads count too.
 */
#include "tests/support/allocations/AllocationCounter.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};
} // namespace

// GCC cannot see that these replacements pair new with free and warns.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure, so an empty request asks for 1
    // byte.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Forwards to the single form, which does the counting, so an array allocation counts once.
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
// The nothrow forms too (std::stable_sort's buffer), so every new meets its delete.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& tag) noexcept { return operator new(n, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace testing_support {

void AllocationCounter::Start() {
    // Zeroed before counting goes on, so an allocation made in between is not lost from the new
    // count.
    gAllocations = 0;
    gCounting = true;
}

long AllocationCounter::Stop() {
    gCounting = false;
    return gAllocations.load();
}

long AllocationCounter::Count() { return gAllocations.load(); }

} // namespace testing_support
