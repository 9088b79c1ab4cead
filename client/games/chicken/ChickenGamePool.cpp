/*
 * Decides when, where and what to spawn, and reuses finished objects where it can. Start fills the
 * idle queues; each frame two independent timers lead to a chicken or boss attempt, and percent
 * rolls from 1 to 100 settle the rest. A spawn pops an idle object, or creates one if the queue is
 * empty, and then launches it or switches it on. The enemy type comes from a table that
 * InitialIndexPool must have filled from the tuning; until then each slot names type 0.
 */
#include "client/games/chicken/ChickenGamePool.hpp"

#include <fmt/format.h>

#include "client/games/chicken/ChickenAllyBehaviour.hpp"
#include "client/games/chicken/ChickenBossBehaviour.hpp"
#include "client/games/chicken/ChickenEnemyBehaviour.hpp"
#include "client/games/chicken/ChickenGameSingleton.hpp"
#include "client/match/GamePoolUnit.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Time.hpp"

namespace {
constexpr int kPrefillChickens = 5;
constexpr int kPrefillBosses = 2;

const ChickenGameSingleton* Settings() { return ChickenGameSingleton::Instance.Get(); }
} // namespace

void ChickenGamePool::Awake() {
    // The first pool to wake keeps the instance, and OnDestroy clears it only for that same pool,
    // so a second one going away leaves it set.
    if (!Instance) Instance = this;
    _thisTransform = transform();
}

void ChickenGamePool::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void ChickenGamePool::Start() {
    chickenEnemySize = static_cast<int>(chickenEnemyAsset.size());
    // _pointSize is 0 until this runs, and SpawnChicken does nothing while it is. _randomArray
    // gets one entry per lane, which the bulk shuffle relies on.
    _pointSize = static_cast<int>(spawnPoint.size());
    _randomArray.resize(spawnPoint.size());
    for (size_t i = 0; i < _randomArray.size(); ++i) _randomArray[i] = static_cast<int>(i);
    ReportSpriteSets();
    for (int i = 0; i < kPrefillChickens; ++i) {
        if (engine::GameObject* made = Create(prefabsChickenEnemy)) chickenEnemyPool.push(made->GetComponent<ChickenEnemyBehaviour>());
        if (engine::GameObject* made = Create(prefabsChickenAlly)) chickenAllyPool.push(made->GetComponent<ChickenAllyBehaviour>());
    }
    for (int id : {OBJ_ID_DESTROYER, OBJ_ID_BOSSHIT})
        if (engine::GameObject* made = Create(id == OBJ_ID_DESTROYER ? prefabDestroyer : prefabBossHit))
            if (auto* unit = made->GetComponent<GamePoolUnit>()) unit->InitialPool(id);
    for (int i = 0; i < kPrefillBosses; ++i)
        if (engine::GameObject* made = Create(prefabsChickenBoss)) chickenBossPool.push(made->GetComponent<ChickenBossBehaviour>());
}

// Only logs: a missing or faulty set does not stop the match from starting.
void ChickenGamePool::ReportSpriteSets() const {
    auto report = [](const std::shared_ptr<const MatchIdentity>& set, const std::string& what) {
        if (!set) engine::Log::Error(fmt::format("Chicken game: {} has no sprite set", what));
        else if (const std::string problem = set->Problem(); !problem.empty())
            engine::Log::Error(fmt::format("Chicken game: the sprite set of {} has {}; those chickens keep their look", what, problem));
    };
    for (size_t i = 0; i < chickenEnemyAsset.size(); ++i) report(chickenEnemyAsset[i], fmt::format("enemy type {}", i));
    report(chickenAllyAsset, "the ally");
    report(chickenJackpotAsset, "the jackpot chicken");
}

// Returns null for an invalid prefab, which callers have to check. The parent is set in Awake, so
// nothing may be created before that.
engine::GameObject* ChickenGamePool::Create(const engine::Prefab& prefab) {
    engine::GameObject* made = prefab.IsValid() ? prefab.Instantiate(_thisTransform.Get()) : nullptr;
    if (made) ++_objectsCreated;
    return made;
}

// The result points into chickenEnemyAsset and goes stale if that vector is resized, so a caller
// that keeps the set copies the shared_ptr, as ChooseType does.
const std::shared_ptr<const MatchIdentity>* ChickenGamePool::EnemyAsset(int type) const {
    if (type < 0 || static_cast<size_t>(type) >= chickenEnemyAsset.size() || !chickenEnemyAsset[static_cast<size_t>(type)])
        return nullptr;
    return &chickenEnemyAsset[static_cast<size_t>(type)];
}

float ChickenGamePool::LaneX(int lane) const {
    if (spawnPoint.empty()) return 0.0f;
    // Lanes out of range go to the nearest edge: with the default four, lane 7 becomes 3 and gives
    // 2.0. The empty case is handled above because the upper bound here would be -1.
    return spawnPoint[static_cast<size_t>(std::clamp(lane, 0, static_cast<int>(spawnPoint.size()) - 1))];
}

// Gives each type a run of slots as long as its chance. Chances of 50, 30 and 20 fill slots 0 to
// 49, 50 to 79 and 80 to 99. If they add up to less than 100, the rest keep the 0 from fill and
// raise the odds of type 0.
void ChickenGamePool::InitialIndexPool() {
    _indexPool.fill(0);
    const ChickenGameSingleton* settings = Settings();
    if (!settings) return;
    const std::vector<ChickenScore>& types = settings->chickenAttribut.chickenEnemy;
    int next = 0;
    for (size_t i = 0; i < types.size(); ++i) {
        const int slots = types[i].spawnProbability;
        if (slots <= 0) continue;
        // A type without a sprite set could never show: its slots stay with type 0.
        if (i >= chickenEnemyAsset.size() || !chickenEnemyAsset[i]) {
            engine::Log::Warning(fmt::format("Chicken game: enemy type {} has no sprite set; it is left out of the type table", i));
            // next does not move for a skipped type. With 50, 30 and 20 where type 1 has no set,
            // type 2 takes slots 50 to 69, and 70 to 99 stay with type 0.
            continue;
        }
        if (next + slots > kTableSize) {
            engine::Log::Warning(fmt::format("Chicken game: the enemy chances add up past {}; type {} gets the {} slots left",
                                             kTableSize, i, kTableSize - next));
        }
        // Keeps the run inside the table: with chances 60 and 50, type 1 ends at 100 and not 110,
        // so it gets 40 slots.
        const int end = std::min(next + slots, kTableSize);
        for (; next < end; ++next) _indexPool[static_cast<size_t>(next)] = static_cast<int>(i);
    }
    // Swapping moves slots around but keeps the number each type holds, so the odds of a draw do
    // not change.
    for (size_t j = 0; j < _indexPool.size(); ++j)
        std::swap(_indexPool[static_cast<size_t>(engine::Random::Range(0, kTableSize))], _indexPool[j]);
}

int ChickenGamePool::GetRandomIndexChicken() { return _indexPool[static_cast<size_t>(engine::Random::Range(0, kTableSize))]; }

// Pops an idle enemy or creates one, and may return null if the prefab gives none. A taken enemy
// is in no queue until its BackToPool, or SpawnOne after a refused launch, pushes it again.
// TakeAlly and TakeBoss take theirs the same way.
ChickenEnemyBehaviour* ChickenGamePool::TakeEnemy() {
    if (!chickenEnemyPool.empty()) return chickenEnemyPool.pop().Get();
    engine::GameObject* made = Create(prefabsChickenEnemy);
    return made ? made->GetComponent<ChickenEnemyBehaviour>() : nullptr;
}

ChickenAllyBehaviour* ChickenGamePool::TakeAlly() {
    if (!chickenAllyPool.empty()) return chickenAllyPool.pop().Get();
    engine::GameObject* made = Create(prefabsChickenAlly);
    return made ? made->GetComponent<ChickenAllyBehaviour>() : nullptr;
}

ChickenBossBehaviour* ChickenGamePool::TakeBoss() {
    if (!chickenBossPool.empty()) return chickenBossPool.pop().Get();
    engine::GameObject* made = Create(prefabsChickenBoss);
    return made ? made->GetComponent<ChickenBossBehaviour>() : nullptr;
}

void ChickenGamePool::SpawnOne(int lane, int allyRoll) {
    const ChickenGameSingleton* settings = Settings();
    const float x = LaneX(lane);
    // An allyProbability of 15 passes on rolls 1 to 15. Once the roll picks an ally no enemy
    // replaces it, even if TakeAlly returns null.
    if (settings && allyRoll <= settings->currentDifficultParam.allyProbability) {
        if (ChickenAllyBehaviour* ally = TakeAlly()) ally->SetVelocity(x, kSpawnY, lane);
        return;
    }
    ChickenEnemyBehaviour* enemy = TakeEnemy();
    // A drawn type that cannot show spawns nothing: the chicken waits in its queue.
    if (enemy && !enemy->SetVelocity(x, kSpawnY, lane)) chickenEnemyPool.push(enemy);
}

void ChickenGamePool::SpawnChicken() {
    const ChickenGameSingleton* settings = Settings();
    if (!settings || _pointSize <= 0) return;
    _timerChickenSpawn += engine::Time::deltaTime();
    if (_timerChickenSpawn < settings->currentDifficultParam.chickenSpawnRate) return;
    // Set to zero, not reduced by the rate, so overshoot is dropped. At a rate of 1.0 with frames
    // of 0.3 seconds, the spawn comes at 1.2 and the next count starts from 0.
    _timerChickenSpawn = 0.0f;
    const int random1 = engine::Random::Range(1, 101);
    // A bulkSpawnProbability of 20 makes rolls 21 to 100 single spawns. Fewer than two lanes also
    // means a single spawn, since the bulk draw below needs a range from 1 to at least 2.
    if (random1 > settings->currentDifficultParam.bulkSpawnProbability || _pointSize < 2) {
        const int random2 = engine::Random::Range(1, 101);
        const int lane = engine::Random::Range(0, _pointSize);
        SpawnOne(lane, random2);
        return;
    }
    // A bulk: two or more chickens, each in a lane of its own.
    for (int j = 0; j < _pointSize; ++j)
        std::swap(_randomArray[static_cast<size_t>(j)], _randomArray[static_cast<size_t>(engine::Random::Range(0, _pointSize))]);
    // With four lanes extra is 1 to 3, and the loop includes it, so two to four chickens appear.
    // It stays below _pointSize, so k never runs past the shuffled lanes. Each chicken gets its
    // own ally roll.
    const int extra = engine::Random::Range(1, _pointSize);
    for (int k = 0; k <= extra; ++k) SpawnOne(_randomArray[static_cast<size_t>(k)], engine::Random::Range(1, 101));
}

void ChickenGamePool::SpawnChickenBoss() {
    const ChickenGameSingleton* settings = Settings();
    if (!settings) return;
    _timerBossSpawn += engine::Time::deltaTime();
    if (_timerBossSpawn < static_cast<float>(settings->chickenAttribut.bossSpawnRate)) return;
    // Cleared before the roll, so a failed attempt also waits a full bossSpawnRate for the next.
    _timerBossSpawn = 0.0f;
    // A chance of 12.5 passes on rolls 1 to 12, so the fraction adds nothing.
    const int roll = engine::Random::Range(1, 101);
    // The chance is a float held against a whole roll, as the tuning gives it.
    if (settings->chickenAttribut.bossSpawnProbability < static_cast<float>(roll)) return;
    // A boss gets no lane or SetVelocity call from here; switching it on is the whole spawn.
    if (ChickenBossBehaviour* boss = TakeBoss()) boss->gameObject()->SetActive(true);
}

// Tries the pool, then creates a unit and tries again. The new unit is not used directly but
// fetched by the second take; if that also finds none, no effect is shown.
void ChickenGamePool::SpawnObjectPool(float x, float y, int id) {
    GamePoolUnit* unit = GamePoolUnit::TakeFromPool(id);
    if (!unit) {
        if (engine::GameObject* made = Create(id == OBJ_ID_DESTROYER ? prefabDestroyer : prefabBossHit))
            if (auto* fresh = made->GetComponent<GamePoolUnit>()) fresh->InitialPool(id);
        unit = GamePoolUnit::TakeFromPool(id);
    }
    if (unit) unit->SpawnObject(x, y);
}
