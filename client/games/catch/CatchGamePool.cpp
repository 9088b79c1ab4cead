/*
 * Spawns falling jewels and thunder clouds at given x positions, reusing pooled objects before
 * creating new ones. Start stocks the pools with one object per kind. The spawn methods add the
 * frame time to their own timers, so they are meant to be called once per frame; a second call in
 * the same frame would double the spawn rate.
 */
#include "client/games/catch/CatchGamePool.hpp"

#include <fmt/format.h>

#include "client/games/catch/CatchGameSingleton.hpp"
#include "client/games/catch/CatchJewelBonus.hpp"
#include "client/games/catch/CatchJewelObject.hpp"
#include "client/games/catch/CatchThunderObject.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Time.hpp"

namespace {
// Looked up afresh on each call; without a settings object the result is null and the jewel
// spawners do nothing.
const CatchGameAttribut* Tuning() {
    CatchGameSingleton* settings = CatchGameSingleton::Instance.Get();
    return settings ? &settings->catchAttribut : nullptr;
}

/// Adds this frame's game time; true (and the timer back to 0, the remainder
/// dropped) once the period is reached.
bool TimerDue(float& timer, float period) {
    // With a period of 0.5 and frames of 0.2 the timer reads 0.2, 0.4, 0.6, so it fires on the
    // third frame and the extra 0.1 is lost. A period of 0 fires on every call.
    timer += engine::Time::deltaTime();
    if (timer < period) return false;
    timer = 0.0f;
    return true;
}
} // namespace

// The first pool to wake keeps the instance. Pools and timers get one entry per template, so the
// same index k addresses template, pool, timer and tuning.
void CatchGamePool::Awake() {
    if (!instance) instance = this;
    _jewelNormalSize = static_cast<int>(prefabJewelNormal.size());
    jewelNormaPool.assign(prefabJewelNormal.size(), {});
    _jewelNormalRateTimer.assign(prefabJewelNormal.size(), 0.0f);
    jewelDefaultParent = transform();
}

void CatchGamePool::OnDestroy() {
    // Clears the instance only if it is this pool, so destroying a second one leaves the first
    // registered.
    if (instance.Get() == this) instance.Reset();
}

void CatchGamePool::Start() {
    if (const CatchGameAttribut* tuning = Tuning(); tuning && tuning->jewelNormalAttribut.size() < prefabJewelNormal.size())
        engine::Log::Warning(fmt::format("Jewel catch: jewelNormalAttribut has {} entries for {} jewel kinds; the rest are not spawned",
                                         tuning->jewelNormalAttribut.size(), prefabJewelNormal.size()));
    _spawnPosJewel = _spawnPosThunder = _spawnPosBonus = {};
    // The stocked jewels are parked under the pool's own transform, while those created later
    // during play go under the active parent.
    for (int k = 0; k < _jewelNormalSize; ++k)
        if (CatchJewelObject* jewel = CreateJewel(prefabJewelNormal[static_cast<size_t>(k)], jewelDefaultParent.Get()))
            jewelNormaPool[static_cast<size_t>(k)].push(jewel);
    if (CatchJewelObject* jackpot = CreateJewel(prefabJewelJackpot, jewelDefaultParent.Get())) jewelJackpotPool.push(jackpot);
    if (CatchThunderObject* cloud = CreateThunder()) thunderPool.push(cloud);
    if (CatchJewelBonus* bonus = CreateBonus(jewelDefaultParent.Get())) jewelBonusPool.push(bonus);
}

CatchJewelObject* CatchGamePool::CreateJewel(const engine::Prefab& prefab, engine::Transform* parent) {
    engine::GameObject* made = prefab.IsValid() ? prefab.Instantiate(parent) : nullptr;
    if (!made) return nullptr;
    // Counts instantiated objects, before it is known whether the expected component is on them.
    ++_objectsCreated;
    return made->GetComponent<CatchJewelObject>();
}

CatchJewelBonus* CatchGamePool::CreateBonus(engine::Transform* parent) {
    engine::GameObject* made = prefabJewelBonus.IsValid() ? prefabJewelBonus.Instantiate(parent) : nullptr;
    if (!made) return nullptr;
    ++_objectsCreated;
    return made->GetComponent<CatchJewelBonus>();
}

CatchThunderObject* CatchGamePool::CreateThunder() {
    engine::GameObject* made = prefabThunder.IsValid() ? prefabThunder.Instantiate(cloudParent.Get()) : nullptr;
    if (!made) return nullptr;
    ++_objectsCreated;
    return made->GetComponent<CatchThunderObject>();
}

void CatchGamePool::SpawnJewelNormal(float x) {
    const CatchGameAttribut* tuning = Tuning();
    if (!tuning) return;
    // A tuning shorter than the templates leaves the surplus kinds unspawned.
    const int kinds = std::min(_jewelNormalSize, static_cast<int>(tuning->jewelNormalAttribut.size()));
    for (_jewelIndex = 0; _jewelIndex < kinds; ++_jewelIndex) {
        const size_t k = static_cast<size_t>(_jewelIndex);
        const JewelAttribut& kind = tuning->jewelNormalAttribut[k];
        // The timer restarts before the roll, so a failed roll costs the whole period rather than
        // trying again next frame.
        if (!TimerDue(_jewelNormalRateTimer[k], kind.spawnRate)) continue;
        // The upper bound is excluded, giving 1 to 100. A probability of 30 passes for 1 to 30, 0
        // never passes and 100 always does.
        _random = engine::Random::Range(1, 101);
        if (kind.spawnProbability < _random) continue;
        _spawnPosJewel = {x, kJewelSpawnY};
        CatchJewelObject* jewel = jewelNormaPool[k].empty() ? CreateJewel(prefabJewelNormal[k], jewelActiveParent.Get())
                                                            : jewelNormaPool[k].pop().Get();
        // Null if creation failed or the popped handle no longer has an object; this spawn is then
        // skipped.
        if (jewel) jewel->SpawnJewel(_spawnPosJewel.x, _spawnPosJewel.y);
    }
}

void CatchGamePool::SpawnJewelJackpot(float x) {
    const CatchGameAttribut* tuning = Tuning();
    // The tuning is tested first, so the timer stands still without it. There is no roll here: a
    // jackpot jewel comes whenever its period is up.
    if (!tuning || !TimerDue(_jewelJackpotRateTimer, tuning->jewelJackpotAttribut.spawnRate)) return;
    _spawnPosJewel = {x, kJewelSpawnY};
    CatchJewelObject* jewel =
        jewelJackpotPool.empty() ? CreateJewel(prefabJewelJackpot, jewelActiveParent.Get()) : jewelJackpotPool.pop().Get();
    if (jewel) jewel->SpawnJewel(_spawnPosJewel.x, _spawnPosJewel.y);
}

// Works like the jackpot, but with its own timer and pool because bonus jewels are a different
// component type.
void CatchGamePool::SpawnJewelBonus(float x) {
    const CatchGameAttribut* tuning = Tuning();
    if (!tuning || !TimerDue(_jewelBonusRateTimer, tuning->jewelBonusAttribut.spawnRate)) return;
    _spawnPosBonus = {x, kJewelSpawnY};
    CatchJewelBonus* bonus = jewelBonusPool.empty() ? CreateBonus(jewelActiveParent.Get()) : jewelBonusPool.pop().Get();
    if (bonus) bonus->SpawnJewel(_spawnPosBonus.x, _spawnPosBonus.y);
}

void CatchGamePool::SpawnThunder(float x) {
    CatchGameSingleton* settings = CatchGameSingleton::Instance.Get();
    // The rate belongs to the current difficulty and is read on each call, so a level change
    // applies at once to the time already counted.
    if (!settings || !TimerDue(_thunderRateTimer, settings->currentDifficultParam.thunderRate)) return;
    _spawnPosThunder = {x, kThunderSpawnY};
    CatchThunderObject* cloud = thunderPool.empty() ? CreateThunder() : thunderPool.pop().Get();
    if (cloud) cloud->SpawnThunder(_spawnPosThunder.x, _spawnPosThunder.y);
}
