/*
 * Checks how a particle system emits, ages, caps and clears its particles over simulated frames.
 * The fixture builds a burst that does not loop; tests adjust it, advance the engine and read the
 * particles back. Random draws come from a seeded or scripted generator, which makes sizes and
 * directions predictable.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "tests/support/EngineTest.hpp"

using engine::GameObject;
using render::ParticleSystem;
using render::ParticleSystemStopBehavior;

namespace {

class ParticleSystemTest : public testing_support::EngineTest {
protected:
    // A one-shot burst, like the reward fly-in: 5 particles at the start, no rate.
    ParticleSystem* MakeBurst(bool active = true) {
        // Created inactive because activation starts the system, and the settings below must be in
        // place by then. With active false the caller can change more before starting it.
        auto* go = GameObject::Create("ticketEffect", nullptr, false);
        go->transform()->SetPosition({2.0f, 3.0f, 0.0f});
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->loop = false;
        ps->duration = 1.0f;
        ps->rateOverTime = 0.0f;
        ps->bursts = {{0.0f, 5}};
        ps->startLifetime = 1.5f;
        if (active) go->SetActive(true);
        return ps;
    }
    static std::vector<float> Sizes(const ParticleSystem& ps) {
        std::vector<float> out;
        for (const auto& p : ps.particles()) out.push_back(p.startSize);
        return out;
    }
};

TEST_F(ParticleSystemTest, StartSizesComeFromTheSeededGenerator) {
    // Seeds first, so the draws made when the burst comes out in Step follow from the seed.
    // Destroying the object and stepping once more clears it away before the next run.
    auto run = [&](uint64_t seed) {
        engine::Random::InitState(seed);
        ParticleSystem* ps = MakeBurst(false);
        ps->startSize = render::MinMaxCurve(8.0f, 10.0f);
        ps->gameObject()->SetActive(true);
        Step(0.1);
        std::vector<float> sizes = Sizes(*ps);
        GameObject::Destroy(ps->gameObject());
        Step(0.1);
        return sizes;
    };
    const std::vector<float> first = run(77);
    ASSERT_EQ(first.size(), 5u);
    for (float s : first) {
        EXPECT_GE(s, 8.0f);
        EXPECT_LE(s, 10.0f);
    }
    EXPECT_EQ(run(77), first) << "the same seed gives the same sizes";
    EXPECT_NE(run(78), first);

    // Scripted draws land exactly; a constant size draws nothing.
    engine::Random::Script({9.5, 8.25});
    ParticleSystem* ps = MakeBurst();
    ps->startSize = render::MinMaxCurve(8.0f, 10.0f);
    // Emit works at once. No step has run since activation, so the burst is still due and the list
    // holds these two alone.
    ps->Emit(2);
    EXPECT_EQ(Sizes(*ps), (std::vector<float>{9.5f, 8.25f}));
    engine::Random::Script({0.5});
    ps->startSize = 0.7f;
    ps->Emit(1);
    // The one scripted value is still there, so the constant size took no draw.
    EXPECT_EQ(engine::Random::ScriptedRemaining(), 1u);
    EXPECT_FLOAT_EQ(ps->particles().back().startSize, 0.7f);
}

TEST_F(ParticleSystemTest, ABurstPlaysOutAndTheSystemStopsItself) {
    ParticleSystem* ps = MakeBurst();
    EXPECT_TRUE(ps->isPlaying()) << "play on awake";
    EXPECT_EQ(ps->particleCount(), 0) << "emission happens in the animation step";
    Step(0.1);
    // Has to stop the test on failure, since the next line reads the first particle.
    ASSERT_EQ(ps->particleCount(), 5);
    EXPECT_EQ(ps->particles()[0].position, engine::Vector3(2.0f, 3.0f, 0.0f));
    Frames(9, 0.1); // 1.0 s: the cycle is over, the particles live on
    EXPECT_FALSE(ps->isEmitting());
    // Emission ends with the duration of 1.0 s, but the system counts as playing while particles
    // with 1.5 s of life remain.
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 5);
    Frames(4, 0.1); // 1.4 s of life
    EXPECT_EQ(ps->particleCount(), 5);
    Step(0.1); // 1.5 s: all gone
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());

    // Shown again: a fresh burst.
    ps->gameObject()->SetActive(false);
    ps->gameObject()->SetActive(true);
    Step(0.1);
    EXPECT_EQ(ps->particleCount(), 5);
    // Activation counts as a play, so being shown twice gives 2.
    EXPECT_EQ(ps->playCount(), 2);
}

TEST_F(ParticleSystemTest, RateLoopsCapsAndTimeScale) {
    auto* go = GameObject::Create("rain");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->duration = 0.5f;
    ps->rateOverTime = 10.0f;
    ps->bursts = {{0.0f, 2}};
    // Long enough that no particle dies during the test, which keeps the counts pure sums.
    ps->startLifetime = 100.0f;
    ps->maxParticles = 30;
    Frames(10, 0.1); // 1.0 s after Play: bursts at 0, 0.5 and 1.0, and 10 by rate
    // Three bursts of 2 plus 10 by rate.
    EXPECT_EQ(ps->particleCount(), 16);
    EXPECT_TRUE(ps->isEmitting()) << "it loops";
    engine().SetTimeScale(0.0f);
    Frames(10, 0.1);
    EXPECT_EQ(ps->particleCount(), 16);
    engine().SetTimeScale(1.0f);
    // Another 2.0 s would add 20 by rate and four bursts of 2, reaching 44 without the cap.
    Frames(20, 0.1);
    EXPECT_EQ(ps->particleCount(), 30) << "held to maxParticles";
}

TEST_F(ParticleSystemTest, StopPauseClearAndDeactivation) {
    ParticleSystem* ps = MakeBurst();
    ps->startSpeed = 2.0f;
    // One angle in degrees for each of the five particles. The second gets 90, so its speed of 2
    // points along y.
    engine::Random::Script({0.0, 90.0, 180.0, 270.0, 0.0}); // the directions
    Step(0.1);
    ASSERT_EQ(ps->particleCount(), 5);
    EXPECT_NEAR(ps->particles()[1].velocity.y, 2.0f, 1e-5);

    ps->Pause();
    // 3.0 s, twice the particles' lifetime.
    Frames(30, 0.1);
    EXPECT_TRUE(ps->isPaused());
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 5) << "paused particles do not age";
    ps->Play(); // resumes
    Step(0.1);
    // Only the two steps outside the pause count: 0.2 s at speed 2 moves it by 0.4 and leaves 1.3
    // of 1.5 s.
    EXPECT_NEAR(ps->particles()[0].position.x, 2.0f + 0.4f, 1e-5);
    EXPECT_NEAR(ps->particles()[0].remainingLifetime, 1.3f, 1e-5);

    ps->Stop();
    EXPECT_TRUE(ps->isPlaying()) << "stopping emission lets the live particles play out";
    EXPECT_EQ(ps->particleCount(), 5);
    ps->Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);

    ps->Emit(3);
    EXPECT_EQ(ps->particleCount(), 3) << "emits without playing";
    std::vector<render::Particle> buffer;
    EXPECT_EQ(ps->GetParticles(buffer), 3);
    buffer[0].position = {9.0f, 9.0f, 0.0f};
    // A particle without remaining life is dropped when the buffer is written back, which turns
    // three into two.
    buffer[2].remainingLifetime = 0.0f;
    ps->SetParticles(buffer, 3);
    EXPECT_EQ(ps->particleCount(), 2);
    EXPECT_EQ(ps->particles()[0].position, engine::Vector3(9.0f, 9.0f, 0.0f));

    EXPECT_EQ(ParticleSystem::Active(), std::vector<ParticleSystem*>{ps});
    ps->gameObject()->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0) << "deactivation clears";
    EXPECT_TRUE(ParticleSystem::Active().empty());
}

} // namespace
