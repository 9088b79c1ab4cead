/*
 * Decides at each play step which minions, jackpots and planes enter the field, and reuses idle
 * objects before creating new ones. Start stocks the queues; a spawn step advances its timer
 * through Roll and, on success, takes an idle object or makes one and sets it moving. Minions come
 * back through EnqueueMinion, sorted by animation ID. Effects take a separate path through the
 * pools of GamePoolUnit. Tuning and current difficulty come from the shared settings object, and
 * without it no minion or plane is spawned.
 */
#include "client/games/minion/MinionGamePool.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "client/assets/ShtAnimationSprite.hpp"
#include "client/games/minion/MinionGameSingleton.hpp"
#include "client/games/minion/MinionNormalBehaviour.hpp"
#include "client/games/minion/MinionPlaneBehaviour.hpp"
#include "client/match/GamePoolUnit.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Time.hpp"

namespace {
constexpr size_t kQueueRoom = 16;

MinionGameSingleton* Settings() { return MinionGameSingleton::Instance.Get(); }
} // namespace

void MinionGamePool::Awake() {
    if (!Instance) Instance = this;
    _minionNormalSize = static_cast<int>(prefabsMinionNormal.size());
    // One timer per template, all from zero, so a kind's first attempt comes after a full period.
    _minionNormalRateTimer.assign(prefabsMinionNormal.size(), 0.0f);
    minionNormalPool.clear();
    _poolParent = transform();
}

void MinionGamePool::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void MinionGamePool::Start() {
    if (const MinionGameSingleton* settings = Settings();
        settings && settings->minionAttribut.minionNormalAttribut.size() < prefabsMinionNormal.size())
        engine::Log::Warning(fmt::format("Minion game: minionNormalAttribut has {} entries for {} minion kinds; the rest never spawn",
                                         settings->minionAttribut.minionNormalAttribut.size(), prefabsMinionNormal.size()));
    // Room for what a busy match holds idle at once, so returning objects does not grow a queue.
    for (int k = 0; k < _minionNormalSize; ++k) {
        // Indexing creates the queue even when no minion can be made; EnqueueMinion accepts only
        // IDs that have a queue here.
        auto& queue = minionNormalPool[k];
        queue.reserve(kQueueRoom);
        if (MinionNormalBehaviour* minion = CreateMinion(prefabsMinionNormal[static_cast<size_t>(k)])) queue.push(minion);
    }
    for (int round = 0; round < 2; ++round)
        for (int id : {OBJ_ID_EXPLODE, OBJ_ID_SMOKE, OBJ_ID_DESTROYER}) CreateEffect(id);
    minionJackpotPool.reserve(kQueueRoom);
    planePool.reserve(kQueueRoom);
    if (MinionNormalBehaviour* jackpot = CreateMinion(prefabsMinionJackpot)) minionJackpotPool.push(jackpot);
    if (MinionPlaneBehaviour* plane = CreatePlane()) planePool.push(plane);
}

engine::GameObject* MinionGamePool::Create(const engine::Prefab& prefab) {
    // New objects are parented to the pool's own transform; an invalid prefab gives null, which
    // the callers pass on.
    engine::GameObject* made = prefab.IsValid() ? prefab.Instantiate(_poolParent.Get()) : nullptr;
    if (made) ++_objectsCreated;
    return made;
}

MinionNormalBehaviour* MinionGamePool::CreateMinion(const engine::Prefab& prefab) {
    engine::GameObject* made = Create(prefab);
    return made ? made->GetComponent<MinionNormalBehaviour>() : nullptr;
}

MinionPlaneBehaviour* MinionGamePool::CreatePlane() {
    engine::GameObject* made = Create(prefabPlane);
    return made ? made->GetComponent<MinionPlaneBehaviour>() : nullptr;
}

const engine::Prefab* MinionGamePool::EffectTemplate(int id) const {
    switch (id) {
    case OBJ_ID_DESTROYER: return &prefabDestroyer;
    case OBJ_ID_EXPLODE: return &prefabExplode;
    case OBJ_ID_SMOKE: return &prefabSmoke;
    default: return nullptr;
    }
}

void MinionGamePool::CreateEffect(int id) {
    const engine::Prefab* prefab = EffectTemplate(id);
    engine::GameObject* made = prefab ? Create(*prefab) : nullptr;
    // A template without a GamePoolUnit cannot be pooled, so it is reported and left out.
    GamePoolUnit* unit = made ? made->GetComponent<GamePoolUnit>() : nullptr;
    if (!unit) {
        engine::Log::Error(fmt::format("Minion game: effect {} has no pooled template", id));
        return;
    }
    unit->InitialPool(id);
}

void MinionGamePool::SpawnObjectPool(float x, float y, int id) {
    GamePoolUnit* unit = GamePoolUnit::TakeFromPool(id);
    if (!unit) {
        // An empty pool is topped up by one and asked again. If the template is unusable the
        // second take also finds nothing, and the spawn is dropped.
        CreateEffect(id);
        unit = GamePoolUnit::TakeFromPool(id);
    }
    if (unit) unit->SpawnObject(x, y);
}

// Advances one spawn timer and tells whether to spawn now. The scale speeds up the timer, not the
// odds: a rate of 3 seconds at scale 1.5 gives an attempt about every 2 seconds.
bool MinionGamePool::Roll(float& timer, float rateScale, float spawnRate, int spawnProbability) {
    timer += engine::Time::deltaTime() * rateScale;
    if (timer < spawnRate) return false;
    // The timer restarts whether or not the roll succeeds, and any overshoot is dropped, so a long
    // frame yields one attempt at most.
    timer = 0.0f;
    _random = engine::Random::Range(1, 101);
    // The roll is 1 to 100, so a probability of 40 wins on 1 to 40, 0 never wins and 100 always
    // does.
    return spawnProbability >= _random;
}

void MinionGamePool::SpawnMinionNormal() {
    MinionGameSingleton* settings = Settings();
    if (!settings) return;
    const auto& kinds = settings->minionAttribut.minionNormalAttribut;
    // A tuning shorter than the templates leaves the surplus kinds unspawned.
    const int count = std::min(_minionNormalSize, static_cast<int>(kinds.size()));
    for (_minionIndex = 0; _minionIndex < count; ++_minionIndex) {
        const size_t k = static_cast<size_t>(_minionIndex);
        const MinionAttribut& kind = kinds[k];
        // Each kind has its own timer and roll, so several kinds can enter in the same frame.
        if (!Roll(_minionNormalRateTimer[k], settings->currentDifficultParam.minionRateScale, kind.spawnRate,
                  kind.spawnProbability))
            continue;
        auto& queue = minionNormalPool[_minionIndex];
        // A popped handle may yield null, in which case this attempt spawns nothing and the next
        // one waits a full period.
        MinionNormalBehaviour* minion = queue.empty() ? CreateMinion(prefabsMinionNormal[k]) : queue.pop().Get();
        if (minion) minion->SetVelocity();
    }
}

void MinionGamePool::SpawnMinionJackpot() {
    MinionGameSingleton* settings = Settings();
    if (!settings) return;
    const MinionAttribut& kind = settings->minionAttribut.minionJackpotAttribut;
    // Jackpots share the minion rate scale but keep their own timer, period and probability.
    if (!Roll(_minionJackpotRateTimer, settings->currentDifficultParam.minionRateScale, kind.spawnRate, kind.spawnProbability))
        return;
    MinionNormalBehaviour* minion = minionJackpotPool.empty() ? CreateMinion(prefabsMinionJackpot) : minionJackpotPool.pop().Get();
    if (minion) minion->SetVelocity();
}

void MinionGamePool::SpawnPlane() {
    MinionGameSingleton* settings = Settings();
    if (!settings) return;
    const MinionAttribut& kind = settings->minionAttribut.planeAttribut;
    // Planes follow their own rate scale, so a difficulty level can speed them up independently of
    // the minions.
    if (!Roll(_planeRateTimer, settings->currentDifficultParam.planeRateScale, kind.spawnRate, kind.spawnProbability)) return;
    MinionPlaneBehaviour* plane = planePool.empty() ? CreatePlane() : planePool.pop().Get();
    if (plane) plane->SetVelocity();
}

void MinionGamePool::EnqueueMinion(MinionNormalBehaviour& minion) {
    // A minion without a sprite asset gets -1, which matches no kind queue since those are
    // numbered from 0.
    const int id = minion.assetSprite ? minion.assetSprite->ID : -1;
    // The jackpot ID is tested first because jackpots have their own queue outside the map of
    // normal kinds.
    if (id == ShtAnimationSprite::kJackpotMinionID) {
        minionJackpotPool.push(&minion);
        return;
    }
    // A lookup with find, unlike indexing, adds no queue for an unknown ID, so the map keeps only
    // the kinds made at start.
    auto queue = minionNormalPool.find(id);
    if (queue == minionNormalPool.end()) {
        // Content whose animation ID names no kind: the minion is not reused.
        engine::Log::Warning(fmt::format("Minion game: minion \"{}\" has animation ID {}, which names no kind", minion.name(), id));
        return;
    }
    queue->second.push(&minion);
}
