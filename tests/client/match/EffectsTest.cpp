// The pooled effects, the combo decoration, the camera flash and the
// self-deactivating objects.
#include <utility>

#include <gtest/gtest.h>

#include "client/match/CameraFlasher.hpp"
#include "client/match/DeactiveSelf.hpp"
#include "client/match/DisableAfterAnimation.hpp"
#include "client/match/GameComboEffect.hpp"
#include "client/match/GamePoolUnit.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "tests/support/match/MatchTest.hpp"

using engine::GameObject;

namespace {

// Pools live in DataCenter::gamePoolObject, keyed by id, so the helpers work without a match.
// Tests of the combo decoration need one, because they take the effect from the match's score
// manager.
class EffectsTest : public testing_support::MatchTest {
protected:
    static GamePoolUnit* NewUnit(int id, float duration) {
        // The object is created inactive, so the duration and pool id are in place before
        // SpawnObject first activates it.
        auto* unit = GameObject::Create("Dust", nullptr, false)->AddComponent<GamePoolUnit>();
        unit->duration = duration;
        unit->InitialPool(id);
        return unit;
    }
    // The pool keepers' pattern: a new unit when the queue is empty.
    static GamePoolUnit* Spawn(int id, float x, float y) {
        GamePoolUnit* unit = GamePoolUnit::TakeFromPool(id);
        if (!unit) {
            NewUnit(id, 0.5f);
            // InitialPool has queued the new unit, so it is taken out through the queue like any
            // other. Using NewUnit's result directly would leave it queued as well, and it could
            // be handed out twice.
            unit = GamePoolUnit::TakeFromPool(id);
        }
        unit->SpawnObject(x, y);
        return unit;
    }
};

TEST_F(EffectsTest, PoolUnitsCycleThroughTheirQueueOldestFirstAndDeadOnesAreNeverHandedOut) {
    GamePoolUnit* a = NewUnit(7, 0.5f);
    GamePoolUnit* b = NewUnit(7, 0.5f);
    EXPECT_EQ(Spawn(7, 1, 2), a);
    EXPECT_EQ(Spawn(7, 3, 4), b) << "two queued: two different units";
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_EQ(a->transform()->position().x, 1.0f);
    GamePoolUnit* c = Spawn(7, 0, 0);
    EXPECT_NE(c, a);
    EXPECT_NE(c, b) << "none queued: the keeper makes a third";
    // One frame more than the 0.5 s duration, so all three units have expired and requeued
    // themselves in the order a, b, c.
    RunFor(0.5 + kFrame);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(DataCenter::gamePoolObject[7].size(), 3u);
    EXPECT_EQ(Spawn(7, 0, 0), a) << "back at the end of the queue, in order";

    GameObject::Destroy(b->gameObject());
    // Destruction takes effect at the end of a frame. With a already taken out, the queue then
    // holds the dead b followed by c, so the next take must pass over b and the one after finds
    // nothing.
    Frames(1);
    EXPECT_EQ(GamePoolUnit::TakeFromPool(7), c) << "the destroyed unit is skipped";
    EXPECT_EQ(GamePoolUnit::TakeFromPool(7), nullptr);
}

TEST_F(EffectsTest, AMatchStartEmptiesThePools) {
    NewUnit(3, 1.0f);
    ASSERT_TRUE(EnterMatch(MODE_EVENT::practice));
    // The whole map is checked, not just the queue for id 3, so even an empty queue left under its
    // id would fail.
    EXPECT_TRUE(DataCenter::gamePoolObject.empty());
}

TEST_F(EffectsTest, FallingStarsAreUsedInTurnAndWavesFollowTheScoreEffectSwitch) {
    ASSERT_TRUE(EnterMatch(MODE_EVENT::practice));
    ASSERT_TRUE(RunUntilPlaying());
    GameComboEffect* effect = Score()->comboEffect();
    ASSERT_NE(effect, nullptr);
    std::vector<int> used;
    for (int i = 0; i < 5; ++i) {
        // The index is read before each spawn, so it names the star about to be used. With four
        // stars the fifth spawn wraps round to 0.
        used.push_back(effect->fallStarIndex());
        effect->SpawnFallStar();
    }
    EXPECT_EQ(used, (std::vector<int>{0, 1, 2, 3, 0}));
    EXPECT_TRUE(effect->fallStarEffect[0]->activeSelf());
    RunFor(1.6);
    EXPECT_FALSE(effect->fallStarEffect[0]->activeSelf()) << "a star switches itself off";

    effect->SpawnComboGrade(9);  // past the array: skipped
    effect->SpawnWaveCombo(2);
    EXPECT_TRUE(effect->wave2Parent->activeSelf());
    effect->ResetComboWave();
    EXPECT_FALSE(effect->wave1Parent->activeSelf());

    TemporaryData::useEffectGameScore = false;
    effect->SpawnWaveCombo(3);
    EXPECT_FALSE(effect->wave3Parent->activeSelf());
    effect->SpawnComboGrade(2);
    EXPECT_TRUE(effect->comboGradeEffect[2]->activeSelf()) << "badges show whatever the switch";
    // The switch goes back on just long enough to show wave 1, then off again, so the following
    // reset has something visible to leave alone.
    TemporaryData::useEffectGameScore = true;
    effect->SpawnWaveCombo(1);
    TemporaryData::useEffectGameScore = false;
    effect->ResetComboWave();
    EXPECT_TRUE(effect->wave1Parent->activeSelf()) << "nor reset with it off";
}

TEST_F(EffectsTest, TheStarBubblesAtTheScreenEdgesShowOnlyWithTheThirdWave) {
    ASSERT_TRUE(EnterMatch(MODE_EVENT::practice));
    ASSERT_TRUE(RunUntilPlaying());
    GameComboEffect* effect = Score()->comboEffect();
    ASSERT_NE(effect, nullptr);
    const auto shown = [&] {
        // activeInHierarchy also counts a bubble as hidden when one of its parents is inactive,
        // which activeSelf would miss.
        return std::make_pair(effect->starBubble1->gameObject()->activeInHierarchy(),
                              effect->starBubble2->gameObject()->activeInHierarchy());
    };
    EXPECT_EQ(shown(), std::make_pair(false, false)) << "hidden before any combo";
    // Viewport point (1, 1) is the top right corner. The view is centred on x = 0, so the left
    // edge is the same distance on the negative side.
    const float edge = engine::Camera::main()->ViewportToWorldPoint({1.0f, 1.0f, 0.0f}).x;
    EXPECT_NEAR(effect->starBubble1->position().x, edge, 1e-4f);
    EXPECT_NEAR(effect->starBubble2->position().x, -edge, 1e-4f);

    effect->SpawnWaveCombo(2);
    EXPECT_EQ(shown(), std::make_pair(false, false));
    effect->SpawnWaveCombo(3);
    EXPECT_EQ(shown(), std::make_pair(true, true));
    effect->ResetComboWave();
    EXPECT_EQ(shown(), std::make_pair(false, false)) << "a broken combo hides them again";
}

TEST_F(EffectsTest, ACameraFlashFadesOnGameTime) {
    GameObject* go = GameObject::Create("Flash");
    go->AddComponent<render::SpriteRenderer>()->sprite = "white";
    auto* flash = go->AddComponent<CameraFlasher>();
    // The speed is alpha per second: going from 0 to 1 at 2.0 takes 0.5 s. The checks sit one
    // frame before and exactly at that moment.
    flash->StartFade(FADE_TYPE::FADE_IN, engine::Color{1, 1, 1, 0}, 2.0f);
    RunFor(0.5 - kFrame);
    EXPECT_TRUE(flash->enabled());
    EXPECT_LT(flash->currentAlpha(), 1.0f);
    Frames(1);
    EXPECT_FALSE(flash->enabled()) << "full alpha after 0.5 s, then it stops";
    EXPECT_GE(go->GetComponent<render::SpriteRenderer>()->color.a, 1.0f);

    // Fading from 1 to 0 at 4.0 takes 0.25 s of game time. The paused second is four times as
    // long, so a fade that ran on real time would be finished by then.
    flash->StartFade(FADE_TYPE::FADE_OUT, engine::Color{1, 0, 0, 1}, 4.0f);
    engine::Time::SetTimeScale(0.0f);
    RunFor(1.0);
    EXPECT_TRUE(go->activeSelf()) << "a paused game holds the flash";
    engine::Time::SetTimeScale(1.0f);
    RunFor(0.25 + kFrame);
    // The two directions end differently: a finished fade in only disables the component and
    // leaves the sprite visible, while a finished fade out deactivates the whole object.
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(EffectsTest, SelfDeactivationAfterATimeOrAnAnimationEvent) {
    GameObject* badge = GameObject::Create("Badge", nullptr, false);
    // The duration is set while the object is still inactive, because activation is what schedules
    // the switch-off.
    badge->AddComponent<DeactiveSelf>()->_duration = 0.25f;
    badge->SetActive(true);
    RunFor(0.25 + kFrame);
    EXPECT_FALSE(badge->activeSelf());
    badge->SetActive(true);
    EXPECT_TRUE(badge->activeSelf()) << "each activation schedules it again";
    RunFor(0.3);
    EXPECT_FALSE(badge->activeSelf());

    GameObject* burst = GameObject::Create("Burst");
    auto* disable = burst->AddComponent<DisableAfterAnimation>();
    // The method is called by its registered name, as an animation event would do. It acts at
    // once, so no frame has to pass before the check.
    disable->CallInvokable(disable->FindInvokable("deactiveSelf"));
    EXPECT_FALSE(burst->activeSelf());
}

TEST_F(EffectsTest, InALandscapeMatchTheDecorationIsLaidOutWideAndTheJackpotSwitchHidesItsExtras) {
    // Set before the match is entered, so the jackpot effect is set up with the switch already
    // off.
    TemporaryData::useEffectJackpot = false;
    ASSERT_TRUE(EnterMatch(MODE_EVENT::practice, "DUEL", /*portrait=*/false));
    ASSERT_TRUE(RunUntilPlaying());
    GameComboEffect* effect = Score()->comboEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->comboGradeEffect[0]->transform()->localScale.x, 6.0f);
    EXPECT_EQ(effect->fallStarEffect[0]->transform()->localScale.x, 0.2f);
    // The negative y scale turns the star upside down as well as doubling its size.
    EXPECT_EQ(effect->wave2Star->localScale.y, -2.0f);
    auto* particles = effect->fallStarEffect[0]->GetComponent<render::ParticleSystem>();
    EXPECT_EQ(particles->startSize.min, 8.0f);
    EXPECT_EQ(particles->startSize.max, 10.0f);
    engine::GameObject* jackpot = Score()->jackpotEffect();
    ASSERT_NE(jackpot, nullptr);
    EXPECT_EQ(jackpot->name, "JackpotEffect");
    // The effect object itself still exists with the switch off; only this child is hidden.
    // Transform's Find also returns inactive children, so the lookup works on a hidden one.
    EXPECT_FALSE(jackpot->transform()->Find("configEffect")->gameObject()->activeSelf());
    EXPECT_EQ(jackpot->transform()->position().z, 10.0f);
}

} // namespace
