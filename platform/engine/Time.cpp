/*
 * Reads the current engine's clocks and converts its microsecond counts to seconds. Each getter
 * falls back to a fixed value when no engine is current, and the setters then do nothing.
 * Conversion is done in double and narrowed to float last.
 */
#include "platform/engine/Time.hpp"

#include "platform/engine/Engine.hpp"

namespace engine {
namespace {
Engine* E() { return Engine::Current(); }
constexpr double kMicro = 1e-6;
} // namespace

float Time::deltaTime() { return E() ? static_cast<float>(E()->deltaMicros() * kMicro) : 0.0f; }
float Time::unscaledDeltaTime() { return E() ? static_cast<float>(E()->unscaledDeltaMicros() * kMicro) : 0.0f; }
float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() { return E() ? E()->timeMicros() * kMicro : 0.0; }
float Time::unscaledTime() { return E() ? static_cast<float>(E()->unscaledTimeMicros() * kMicro) : 0.0f; }
double Time::realtimeSinceStartup() { return E() ? E()->ClockMicros() * kMicro : 0.0; }
float Time::fixedDeltaTime() { return E() ? static_cast<float>(E()->fixedDeltaMicros() * kMicro) : 0.02f; }
void Time::SetFixedDeltaTime(float seconds) {
    // Adding 0.5 rounds to the nearest microsecond: 0.02f lies just below 0.02 and gives about
    // 19999.9996, which truncation alone would make 19999.
    if (E()) E()->SetFixedDeltaMicros(static_cast<int64_t>(seconds * 1e6 + 0.5));
}
float Time::maximumDeltaTime() { return E() ? static_cast<float>(E()->maximumDeltaMicros() * kMicro) : 0.3333333f; }
float Time::timeScale() { return E() ? E()->timeScale() : 1.0f; }
void Time::SetTimeScale(float scale) {
    if (E()) E()->SetTimeScale(scale);
}
int Time::frameCount() { return E() ? static_cast<int>(E()->frameCount()) : 0; }

} // namespace engine
