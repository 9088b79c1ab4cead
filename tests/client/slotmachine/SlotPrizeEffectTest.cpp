// The prize effects of the slot machine: a prize shows the effect of its
// indexEffect from its pool, its burst flying to the prize's counter, and puts
// it back afterwards; the treasure's claim shows one per entry; a busy pool
// grows and an index without a template is skipped.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/behaviour/ParticleAttractor.hpp"
#include "client/match/GamePoolUnit.hpp"
#include "client/models/DataCenter.hpp"
#include "client/slotmachine/ItemParticlePopup.hpp"
#include "client/slotmachine/SlotMachineManager.hpp"
#include "client/slotmachine/SlotMachinePool.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "tests/client/slotmachine/FeatureSceneTest.hpp"

namespace {

// Effect indexes, used both to spawn an effect and as keys of its queue in
// DataCenter::gamePoolObject.
constexpr int kGolden = 0, kBrick = 2, kCannon = 4;

class SlotPrizeEffectTest : public testing_support::FeatureSceneTest {
protected:
    void ScriptRoll(const Json& detail) {
        // The same nesting as a real roll: the envelope is dumped to a string and placed in
        // functionResult.
        const Json envelope{{"code", 200}, {"message", "OK"}, {"detail", detail}};
        localBackend()->ScriptReply("ExecuteFunction", Json{{"functionResult", envelope.dump()}, {"functionName", "RollSlotMachine"}});
    }
    static SlotMachinePool* Pool() { return SlotMachinePool::Instance.Get(); }
    // Counts the instances waiting to be used. One that is being shown is out of the queue but
    // stays a child of the pool, so this and Instances can differ.
    static size_t Queued(int id) { return DataCenter::gamePoolObject[id].size(); }
    /// The pool's instances of one effect, shown or not.
    static std::vector<engine::GameObject*> Instances(const std::string& name) {
        // Looks through the pool's direct children by name. This relies on a grown instance
        // carrying the same name as the first.
        std::vector<engine::GameObject*> found;
        engine::Transform* pool = Pool()->transform();
        for (int i = 0; i < pool->childCount(); ++i)
            if (pool->GetChild(i)->gameObject()->name == name) found.push_back(pool->GetChild(i)->gameObject());
        return found;
    }
    // Gives the first active instance, or null while none of that name is shown.
    static engine::GameObject* Shown(const std::string& name) {
        for (engine::GameObject* effect : Instances(name))
            if (effect->activeSelf()) return effect;
        return nullptr;
    }
    // The target must exist in the scene, since the lookup is used unchecked.
    static engine::Vector3 Target(const char* name) { return Find(std::string("PrizeEffectTargets/") + name)->transform()->position(); }
};

TEST_F(SlotPrizeEffectTest, APrizeShowsItsEffectFlyingToItsCounterAndPutsItBackInItsPool) {
    ASSERT_TRUE(EnterSlot());
    // The starting state of a pool is one instance, queued and inactive. The later checks follow
    // this same object through one round.
    ASSERT_EQ(Instances("EffectBrick").size(), 1u) << "one of each effect is made at the start";
    EXPECT_EQ(Queued(kBrick), 1u);
    EXPECT_EQ(Shown("EffectBrick"), nullptr);

    ScriptRoll({{"itemId", "slot_brick_1"}, {"bonusItemId", ""}, {"slotExp", 3}});
    ASSERT_TRUE(Click("CanvasSlot/BtnSpin"));
    ASSERT_TRUE(RunUntil([] { return Shown("EffectBrick") != nullptr; }, 60 * 30));
    engine::GameObject* effect = Shown("EffectBrick");
    EXPECT_EQ(Queued(kBrick), 0u) << "taken out while it shows";
    // The target and the burst are read one frame after the effect appears, and again one frame
    // after it is spawned for the second time.
    Step();
    auto* popup = effect->GetComponent<ItemParticlePopup>();
    EXPECT_EQ(popup->targetPosition(), Target("EffPosBrick"));
    auto* attractor = popup->ticketEffect.Get();
    ASSERT_NE(attractor, nullptr);
    EXPECT_TRUE(attractor->gameObject()->activeSelf());
    EXPECT_EQ(attractor->thisParticle->playCount(), 1);
    EXPECT_EQ(Shown("EffectGolden"), nullptr) << "only the prize's own effect";

    // By 3.4 s the effect must have ended on its own: hidden again and queued, with no call from
    // the test to return it.
    RunFor(3.4);
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(Queued(kBrick), 1u) << "back in its pool";

    // Reused, it plays again towards the same counter.
    Pool()->SpawnObjectPool(kBrick);
    Step();
    // Still a single instance, so the second showing took the queued one instead of making
    // another. The play count on the same particle system therefore goes on from 1 to 2.
    EXPECT_EQ(Instances("EffectBrick").size(), 1u);
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_EQ(attractor->thisParticle->playCount(), 2);
}

TEST_F(SlotPrizeEffectTest, ABusyPoolGrowsAndAnIndexWithoutATemplateIsSkipped) {
    ASSERT_TRUE(EnterSlot());
    // The first call takes the one queued cannon. The second finds the queue empty and must make a
    // new instance, so there are two children and both are shown at once.
    Pool()->SpawnObjectPool(kCannon);
    Pool()->SpawnObjectPool(kCannon);
    Step();
    const auto cannons = Instances("EffectCannon");
    ASSERT_EQ(cannons.size(), 2u);
    EXPECT_TRUE(cannons[0]->activeSelf() && cannons[1]->activeSelf());
    // The added instance must know its counter just as the first one does, or its burst would fly
    // to the wrong place.
    EXPECT_EQ(cannons[1]->GetComponent<ItemParticlePopup>()->targetPosition(), Target("EffPosCannon"));

    // Index 5 has no template and -1 lies below the range. Neither may add a child to the pool, so
    // the count is compared before and after.
    const int children = Pool()->transform()->childCount();
    Pool()->SpawnObjectPool(5);
    Pool()->SpawnObjectPool(-1);
    EXPECT_EQ(Pool()->transform()->childCount(), children);
    RunFor(3.4);
    // The added instance goes back to the queue too, which leaves the pool larger than it began:
    // two waiting instead of one.
    EXPECT_EQ(Queued(kCannon), 2u);
}

TEST_F(SlotPrizeEffectTest, TheTreasuresClaimShowsTheEffectOfEveryEntry) {
    ASSERT_TRUE(EnterSlot());
    ScriptRoll({{"itemId", "slot_brick_5"}, {"bonusItemId", "slot_treasure_chest"}, {"slotExp", 1}});
    ASSERT_TRUE(Click("CanvasSlot/BtnSpin"));
    ASSERT_TRUE(RunUntil([] { return Find("SlotMachinePool/TreasurePanel") != nullptr; }, 60 * 30));
    // The treasure's golden tickets are credited by the time the panel is open, yet their effect
    // waits for the claim.
    EXPECT_EQ(Shown("EffectGolden"), nullptr) << "nothing flies before the claim";
    ASSERT_TRUE(Click("SlotMachinePool/TreasurePanel/BtnClaim"));
    // No frame is run after the click, so the claim itself has to bring up the effects: golden,
    // brick and cannon, one for each kind the treasure holds.
    EXPECT_NE(Shown("EffectGolden"), nullptr);
    EXPECT_NE(Shown("EffectBrick"), nullptr);
    EXPECT_NE(Shown("EffectCannon"), nullptr);
}

} // namespace
