#pragma once
// Counts heap allocations (operator new) while counting is on. It replaces the
// global operator new, so only the test programs that link the
// zelto_allocation_counter objects have it.
namespace testing_support {

class AllocationCounter {
public:
    /// Zeroes the count and starts counting.
    static void Start();
    /// Stops counting; returns the allocations counted since Start.
    static long Stop();
    static long Count();
};

} // namespace testing_support
