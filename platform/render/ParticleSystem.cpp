#include "platform/render/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Random.hpp"

namespace render {
namespace {
std::vector<ParticleSystem*>& All() {
    static std::vector<ParticleSystem*> all;
    return all;
}
// History is for tests; a long run keeps the latest part. Its room is taken
// once, at creation, so a playing system does not allocate while it fills.
constexpr size_t kHistoryLimit = 128;
// Room taken at creation for a burst of the usual size, so a system's first
// play in a running match does not allocate; larger ones grow once.
constexpr size_t kTypicalParticles = 32;
// A huge step over a short looping cycle emits at most this many cycles.
constexpr int kMaxCyclesPerStep = 100;

// Lifetimes are floats counted down in frame steps; a few microseconds left
// over from rounding count as dead.
constexpr float kDead = 1e-5f;

int64_t ToMicros(float seconds) { return static_cast<int64_t>(std::llround(static_cast<double>(seconds) * 1e6)); }
} // namespace

float MinMaxCurve::Draw() const { return IsConstant() ? min : engine::Random::Range(min, max); }

ParticleSystem::ParticleSystem() : owner_(engine::Engine::Current()) {
    history_.reserve(kHistoryLimit);
    particles_.reserve(kTypicalParticles);
    All().push_back(this);
    AnimationPhase::Register(*this, *this);
}

ParticleSystem::~ParticleSystem() {
    AnimationPhase::Unregister(*this);
    auto& all = All();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void ParticleSystem::Play() {
    Record(ParticleOperation::Play);
    if (paused_) {
        paused_ = false;
        return;
    }
    if (emitting_) return;
    playing_ = true;
    emitting_ = true;
    cycleMicros_ = 0;
    cycleFresh_ = true;
    rateCarry_ = 0.0;
    startedFrame_ = AnimationPhase::CurrentFrame();
}

void ParticleSystem::Stop(ParticleSystemStopBehavior behavior) {
    Record(ParticleOperation::Stop);
    emitting_ = false;
    paused_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) particles_.clear();
    // Without clearing, the live particles play out and it stops with the last.
    playing_ = playing_ && !particles_.empty();
}

void ParticleSystem::Pause() {
    Record(ParticleOperation::Pause);
    if (playing_ || !particles_.empty()) paused_ = true;
}

void ParticleSystem::Clear() {
    Record(ParticleOperation::Clear);
    particles_.clear();
    if (!emitting_) playing_ = false;
}

void ParticleSystem::Emit(int count) {
    Record(ParticleOperation::Emit, count);
    EmitParticles(count, 0.0f);
}

void ParticleSystem::EmitParticles(int count, float age) {
    const engine::Vector3 origin = transform() ? transform()->position() : engine::Vector3();
    for (int n = 0; n < count && static_cast<int>(particles_.size()) < maxParticles; ++n) {
        Particle p;
        p.position = origin;
        p.startSize = startSize.Draw();
        p.startLifetime = startLifetime.Draw();
        p.remainingLifetime = p.startLifetime;
        const float speed = startSpeed.Draw();
        if (speed != 0.0f) {
            const float angle = engine::Random::Range(0.0f, 360.0f) * engine::Mathf::Deg2Rad;
            p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed, 0.0f};
        }
        p.startColor = startColor;
        p.remainingLifetime -= age;
        p.position += p.velocity * age;
        if (p.remainingLifetime > kDead) particles_.push_back(p);
    }
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out.assign(particles_.begin(), particles_.end());
    return static_cast<int>(out.size());
}

void ParticleSystem::SetParticles(const std::vector<Particle>& in, int count) {
    particles_.clear();
    const size_t n = std::min(in.size(), static_cast<size_t>(std::max(count, 0)));
    for (size_t i = 0; i < n; ++i)
        if (in[i].remainingLifetime > 0) particles_.push_back(in[i]);
}

int ParticleSystem::playCount() const {
    return static_cast<int>(std::count_if(history_.begin(), history_.end(),
                                          [](const ParticleRecord& r) { return r.operation == ParticleOperation::Play; }));
}

std::vector<ParticleSystem*> ParticleSystem::Active() {
    std::vector<ParticleSystem*> out;
    const engine::Engine* current = engine::Engine::Current();
    for (ParticleSystem* p : All())
        if (p->owner_ == current && !p->isDestroyPending() && p->isActiveAndEnabled()) out.push_back(p);
    return out;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    if (playing_ || !particles_.empty()) Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::EmitCycle(int64_t from, int64_t to, bool includeFrom) {
    // A burst is born at its time, so it has aged by the end of the window.
    for (const ParticleBurst& b : bursts) {
        const int64_t at = ToMicros(b.time);
        if ((at > from || (includeFrom && at == from)) && at <= to && b.count > 0)
            EmitParticles(b.count, static_cast<float>(to - at) / 1e6f + carriedAge_);
    }
    rateCarry_ += static_cast<double>(rateOverTime > 0 ? rateOverTime : 0.0f) * static_cast<double>(to - from) / 1e6;
    const double whole = std::floor(rateCarry_);
    rateCarry_ -= whole;
    cycleFresh_ = false;
    if (whole > 0) EmitParticles(static_cast<int>(whole), 0.0f);
}

void ParticleSystem::AdvanceAnimation(const AnimationPhase::Step& step) {
    if (paused_) return;
    const int64_t delta = startedFrame_ == step.frame ? 0 : (useUnscaledTime ? step.unscaledMicros : step.scaledMicros);
    const float seconds = static_cast<float>(delta) / 1e6f;
    if (delta > 0) {
        for (Particle& p : particles_) {
            p.remainingLifetime -= seconds;
            p.position += p.velocity * seconds;
        }
        particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                        [](const Particle& p) { return p.remainingLifetime <= kDead; }),
                         particles_.end());
    }
    if (emitting_) {
        const int64_t cycle = std::max<int64_t>(1, ToMicros(duration));
        int64_t from = cycleMicros_;
        int64_t to = cycleMicros_ + delta;
        int cycles = 0;
        while (to >= cycle && loop && cycles++ < kMaxCyclesPerStep) {
            // Bursts of this cycle have aged by the rest of the step as well.
            carriedAge_ = static_cast<float>(to - cycle) / 1e6f;
            EmitCycle(from, cycle, cycleFresh_);
            carriedAge_ = 0.0f;
            cycleFresh_ = true;
            from = 0;
            to -= cycle;
        }
        if (loop) {
            to = std::min(to, cycle - 1);
            EmitCycle(from, to, cycleFresh_);
            cycleMicros_ = to;
        } else {
            to = std::min(to, cycle);
            EmitCycle(from, to, cycleFresh_);
            cycleMicros_ = to;
            if (to >= cycle) emitting_ = false;
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Record(ParticleOperation op, int count) {
    if (history_.size() >= kHistoryLimit) history_.erase(history_.begin(), history_.begin() + kHistoryLimit / 2);
    history_.push_back({op, AnimationPhase::CurrentFrame(), count});
}

} // namespace render
