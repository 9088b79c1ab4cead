#pragma once
// A particle effect, simulated simply so the desktop front-end can draw each
// particle as a shape: particles are born at the object's world position over
// a cycle of `duration` seconds (a steady rate plus bursts at set times),
// move in a straight line at their start speed and die after their lifetime.
// Positions are world positions. It advances in the engine's animation step on
// game time (real time with useUnscaledTime). A start value given as a range is
// drawn from engine::Random for each particle, so a run is reproducible from
// its seed; draws per particle, in order: size, lifetime, speed, direction
// (each only when it is a range, the direction only for a non-zero speed).
//
// With playOnAwake the system plays each time it is enabled; disabling it
// stops it and clears its particles. A system that does not loop stops
// playing by itself once its cycle is over and its last particle has died.
#include <cstdint>
#include <vector>

#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Vector3.hpp"
#include "platform/render/AnimationPhase.hpp"

namespace engine {
class Engine;
}

namespace render {

/// A constant, or a range drawn from engine::Random (both ends included).
struct MinMaxCurve {
    float min = 0.0f;
    float max = 0.0f;

    constexpr MinMaxCurve() = default;
    constexpr MinMaxCurve(float constant) : min(constant), max(constant) {}
    constexpr MinMaxCurve(float lo, float hi) : min(lo), max(hi) {}
    constexpr bool IsConstant() const { return min == max; }
    /// The constant, or a fresh draw.
    float Draw() const;
};

struct ParticleBurst {
    float time = 0.0f; // seconds into the cycle
    int count = 0;
};

struct Particle {
    engine::Vector3 position{};
    engine::Vector3 velocity{};    // world units per second
    float startSize = 1.0f;        // world units
    engine::Color startColor = engine::Color::white();
    float startLifetime = 1.0f;    // seconds
    float remainingLifetime = 1.0f;
};

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

enum class ParticleOperation { Play, Stop, Pause, Clear, Emit };

struct ParticleRecord {
    ParticleOperation operation = ParticleOperation::Play;
    uint64_t frame = 0;
    int count = 0; // particles asked for by Emit
};

/// A particle system's settings; templates build one with designated
/// initialisers (see AddParticleSystem) and the component carries them.
struct ParticleSystemDef {
    float duration = 5.0f; // seconds of one cycle
    bool loop = true;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    MinMaxCurve startLifetime{5.0f};
    MinMaxCurve startSpeed{0.0f};
    MinMaxCurve startSize{1.0f};
    engine::Color startColor = engine::Color::white();
    int maxParticles = 1000;
    float rateOverTime = 10.0f; // particles per second while emitting
    std::vector<ParticleBurst> bursts{};
};

class ParticleSystem final : public engine::Component, public ParticleSystemDef, private AnimationPhase::Client {
public:
    ParticleSystem();
    ~ParticleSystem() override;

    /// Starts a new cycle (resumes when paused; does nothing while emitting).
    void Play();
    void Stop(ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    /// Freezes the particles and the cycle until Play.
    void Pause();
    void Clear();
    /// Emits `count` particles now, playing or not.
    void Emit(int count);

    /// Playing: from Play until stopped and its last particle has died.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isEmitting() const { return emitting_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// Seconds into the current cycle.
    float time() const { return static_cast<float>(cycleMicros_) / 1e6f; }

    const std::vector<Particle>& particles() const { return particles_; }
    /// Copies the live particles into `out`; returns their number.
    int GetParticles(std::vector<Particle>& out) const;
    /// Replaces the live particles with the first `count` of `in`; those with
    /// no remaining lifetime are dropped.
    void SetParticles(const std::vector<Particle>& in, int count);

    const std::vector<ParticleRecord>& history() const { return history_; }
    int playCount() const;
    void ClearHistory() { history_.clear(); }

    /// The active, enabled systems of the current engine, in creation order.
    static std::vector<ParticleSystem*> Active();

    void OnEnable() override;
    void OnDisable() override;

private:
    void AdvanceAnimation(const AnimationPhase::Step& step) override;
    void EmitCycle(int64_t from, int64_t to, bool includeFrom);
    void EmitParticles(int count, float age);
    void Record(ParticleOperation op, int count = 0);

    engine::Engine* owner_ = nullptr;
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    int64_t cycleMicros_ = 0;
    bool cycleFresh_ = false; // bursts at the cycle's start are still due
    double rateCarry_ = 0.0;  // fraction of a particle owed by the rate
    float carriedAge_ = 0.0f; // step time after the window being emitted
    uint64_t startedFrame_ = 0;
    std::vector<ParticleRecord> history_;
};

} // namespace render
