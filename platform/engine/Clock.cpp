/*
 * Reads the steady clock in microseconds, counted from the WallClock's construction, so changes to
 * the system date don't affect it.
 */
#include "platform/engine/Clock.hpp"

#include <chrono>

namespace engine {
namespace {
int64_t SteadyMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

WallClock::WallClock() : origin_(SteadyMicros()) {}
int64_t WallClock::NowMicros() const { return SteadyMicros() - origin_; }

} // namespace engine
