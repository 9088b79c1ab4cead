// The list-item pool: first in, first out; a copy is created only when none is
// queued, and a copy can never be queued twice.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/behaviour/IPoolUnit.hpp"
#include "client/behaviour/PoolManager.hpp"
#include "platform/engine/GameObject.hpp"
#include "tests/support/EngineTest.hpp"
#include "tests/support/LogCapture.hpp"

using engine::GameObject;

namespace {

// A list row as the mission list has it: shown by its data setter, given back
// only while it is handed out.
class RowUnit final : public engine::Component, public IPoolUnit {
public:
    void SetIsActive(bool value) override { isActive_ = value; }
    bool IsActive() const override { return isActive_; }
    void SetPool(engine::Handle<PoolManager> pool) override { pool_ = pool; }
    engine::Handle<PoolManager> Pool() const override { return pool_; }
    // The flag is cleared before the pool is called, so a second call on the same row stops at the
    // guard and never reaches the pool. A row whose pool handle is empty only clears its flag.
    void DespawnObject() override {
        if (!isActive_) return;
        isActive_ = false;
        if (pool_) pool_->DespawnObject(gameObject());
    }
    void SetData() {
        isActive_ = true;
        gameObject()->SetActive(true);
    }

private:
    bool isActive_ = false;
    engine::Handle<PoolManager> pool_;
};

class PoolManagerTest : public testing_support::EngineTest {
protected:
    PoolManagerTest() {
        GameObject* list = GameObject::Create("ScrollList");
        content = GameObject::Create("Content", list->transform());
        pool = list->AddComponent<PoolManager>();
        pool->poolParent = content->transform();
        // Each copy is numbered through `made`, so that counter equals the number of copies the
        // pool has had to create; a reused copy leaves it unchanged.
        pool->objectPool = engine::Prefab("Row", [this](engine::Transform* parent) {
            GameObject* row = GameObject::Create("Row" + std::to_string(++made), parent);
            row->AddComponent<RowUnit>();
            return row;
        });
        pool->OnSpawnObject.Add([this] { ++spawned; });
        pool->OnDespawnObject.Add([this] { ++despawned; });
    }
    // Takes a row and fills it as a real caller would, which is what makes it visible. Tests that
    // look at a row's state straight out of the pool call SpawnObject directly.
    GameObject* Spawn() {
        GameObject* row = pool->SpawnObject();
        if (row) row->GetComponent<RowUnit>()->SetData();
        return row;
    }

    GameObject* content = nullptr;
    PoolManager* pool = nullptr;
    int made = 0, spawned = 0, despawned = 0;
};

TEST_F(PoolManagerTest, HandsOutTheCopyGivenBackLongestAgoAndCreatesOnlyWhenNoneIsQueued) {
    GameObject* a = Spawn();
    GameObject* b = Spawn();
    GameObject* c = Spawn();
    EXPECT_EQ(made, 3);
    EXPECT_EQ(pool->GetActiveCount(), 3);
    EXPECT_EQ(a->transform()->parent(), content->transform());
    EXPECT_EQ(a->GetComponent<RowUnit>()->Pool().Get(), pool) << "each new copy knows its pool";

    pool->DespawnObject(b);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(pool->GetInactiveCount(), 1);
    GameObject* again = pool->SpawnObject();
    EXPECT_EQ(again, b);
    EXPECT_FALSE(again->activeSelf()) << "the caller shows it when it fills it";
    EXPECT_EQ(made, 3) << "no fourth copy";

    // The rows go back as c, a, b, which differs from the creation order a, b, c. The next three
    // spawns can therefore tell a queue (c, a, b) from a stack (b, a, c) and from a scan in
    // creation order.
    pool->DespawnObject(c);
    pool->DespawnObject(a);
    pool->DespawnObject(b);
    EXPECT_EQ(pool->SpawnObject(), c);
    EXPECT_EQ(pool->SpawnObject(), a);
    EXPECT_EQ(pool->SpawnObject(), b);
    GameObject* d = pool->SpawnObject();
    EXPECT_EQ(made, 4);
    EXPECT_FALSE(d->activeSelf()) << "created hidden";
    // AllPool holds every copy once, in creation order, however often it was reused; all four are
    // handed out here, so the active list has the same size.
    EXPECT_EQ(pool->AllPool().size(), 4u);
    EXPECT_EQ(pool->AllPool()[0].Get(), a);
    EXPECT_EQ(pool->PoolActive().size(), 4u);
    // Three first spawns, b again, three from the queue and d make 8; b, then c, a and b given
    // back make 4.
    EXPECT_EQ(spawned, 8);
    EXPECT_EQ(despawned, 4);
}

TEST_F(PoolManagerTest, GivingAllBackTwiceGivesEachHandedOutCopyBackOnce) {
    GameObject* a = Spawn();
    GameObject* b = Spawn();
    Spawn();
    // This give-back goes through the row, which passes itself to the pool. The later sweep finds
    // two rows still out, 1 + 2 = 3, and the second sweep finds none.
    b->GetComponent<RowUnit>()->DespawnObject();
    ASSERT_EQ(despawned, 1);
    pool->DespawnAllActivePool();
    pool->DespawnAllActivePool();
    EXPECT_EQ(despawned, 3);
    EXPECT_EQ(pool->GetActiveCount(), 0);
    EXPECT_EQ(pool->GetInactiveCount(), 3);
    // Queued in the order they were given back: b first, then a and c in creation order.
    EXPECT_EQ(pool->SpawnObject(), b);
    EXPECT_EQ(pool->SpawnObject(), a);
}

TEST_F(PoolManagerTest, AGiveBackOfACopyNotHandedOutIsIgnoredWithAWarning) {
    GameObject* a = Spawn();
    // The three ignored calls are the second give-back of a, an object the pool never made, and
    // null; the first give-back of a is valid and logs no such warning.
    testing_support::LogCapture log;
    pool->DespawnObject(a);
    pool->DespawnObject(a);
    GameObject* stranger = GameObject::Create("Stranger");
    pool->DespawnObject(stranger);
    pool->DespawnObject(nullptr);
    EXPECT_EQ(log.Count("not handed out by this pool"), 3);
    EXPECT_EQ(pool->GetInactiveCount(), 1) << "queued once";
    // An ignored give-back must not hide the object, since it may belong to someone else.
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_EQ(despawned, 1);
    EXPECT_EQ(pool->SpawnObject(), a);
    // With a taken out again the queue is empty, so this call has to create a copy. Had a been
    // queued twice, it would come out here a second time.
    EXPECT_NE(pool->SpawnObject(), a) << "never handed out twice";
}

} // namespace
