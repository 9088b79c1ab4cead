/*
 * Owns the arena: it loads the tuning, creates enemies, traps and effects ahead of play, and runs
 * the routines that bring them out. Start fills the queues, InitialAttribut starts the loops, and
 * OnFinishGame stops them and clears the field. Objects travel in a circle: a loop takes one from
 * its queue, and the object comes back through EnqueueEnemy or EnqueueObstacle. Melee and ranged
 * loops run on under a shared limit, while bomber, chest and trap loops end on an empty queue and
 * restart on a return. A boss changes the delays, the limit and the music until it dies.
 */
#include "client/games/shooter/ShtSingleton.hpp"

#include <cmath>

#include "client/games/shooter/ShooterDefaultTuning.hpp"
#include "client/games/shooter/ShooterGameAttributJson.hpp"
#include "client/games/shooter/ShtCharacterManager.hpp"
#include "client/games/shooter/ShtComboManager.hpp"
#include "client/games/shooter/ShtShooterManager.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/match/CameraFlasher.hpp"
#include "client/match/GameDifficultManager.hpp"
#include "client/match/GameManagerPVP.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/models/GameTuningReader.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Random.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace {
constexpr size_t kQueueRoom = 32;

engine::Vector2 RandomInCircle(float radius) {
    const float degrees = engine::Random::Range(0.0f, 360.0f);
    const float fraction = engine::Random::value();
    // The square root spreads points evenly over the area. A fraction of 0.25 gives half the
    // radius, and that inner circle holds just a quarter of the area; without the root, points
    // would crowd the centre.
    const float r = radius * std::sqrt(fraction);
    const float rad = degrees * 3.14159265358979f / 180.0f;
    return {r * std::cos(rad), r * std::sin(rad)};
}

size_t Index(SHT_ENEMY kind) { return static_cast<size_t>(kind); }
} // namespace

void ShtSingleton::Awake() {
    if (!Instance) Instance = this;
    GameSingletonManager::Awake();
}

void ShtSingleton::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void ShtSingleton::Start() {
    shooterAttribut = LoadTuning(TemporaryData::eventPropertyOnScore.eventStructure.gameID);
    _killables.clear();
    _killables.reserve(kQueueRoom * 2);
    _enemySpawnCount = 0;
    for (auto& queue : _enemyQueues) queue.reserve(kQueueRoom);
    for (auto& queue : _obstacleQueues) queue.reserve(kQueueRoom);
    _enemyPointCount = static_cast<int>(enemyPoints.size());

    // The two bosses live outside the queues: they are made once, kept hidden, and one is picked
    // by index in BossEntrance.
    _bosses[1] = CreateEnemy(enemyBossBomerang, nullptr);
    _bosses[0] = CreateEnemy(enemyBossLaser, nullptr);
    for (auto& boss : _bosses)
        if (boss) boss->gameObject()->SetActive(false);

    engine::Transform* effects = bulletTransform.Get();
    _explodeStar.Fill(explodeStar, explodeStarSize, effects);
    _spawnEnemy.Fill(spawnEnemy, spawnEnemySize, effects);
    _deathEnemy.Fill(deathEnemy, deathEnemySize, effects);

    auto fill = [&](SHT_ENEMY kind, const engine::Prefab& prefab, engine::Transform* parent, int count) {
        for (int i = 0; i < count; ++i)
            if (ShtCharacterManager* enemy = CreateEnemy(prefab, parent)) {
                enemy->gameObject()->SetActive(false);
                // Pushed directly and not through EnqueueEnemy, which would lower the count of
                // living enemies for units that never spawned.
                _enemyQueues[Index(kind)].push(enemy);
            }
    };
    fill(SHT_ENEMY::MELEE, enemyMelee, basicEnemyTransform.Get(), kBasicPoolSize);
    fill(SHT_ENEMY::RANGE, enemyRange, basicEnemyTransform.Get(), kBasicPoolSize);
    auto place = [&](SHT_ENEMY kind, const engine::Prefab& prefab, engine::Transform* parent,
                     const std::vector<engine::Vector2>& points) {
        for (engine::Vector2 point : points)
            if (ShtCharacterManager* enemy = CreateEnemy(prefab, parent)) {
                // This position matters later: FixedPointLoop spawns the unit wherever it stands,
                // so each point gets its own bomber or chest.
                enemy->transform()->SetPosition({point.x, point.y, 0.0f});
                enemy->gameObject()->SetActive(false);
                _enemyQueues[Index(kind)].push(enemy);
            }
    };
    place(SHT_ENEMY::BOMBER, enemyBomber, basicEnemyTransform.Get(), misilePoints);
    place(SHT_ENEMY::CHEST, enemyBoxStar, enemiesTransform.Get(), chestPoints);
    // Makes one hidden trap per point. Showing it later is enough to start it, as its place is
    // already set.
    auto placeObstacle = [&](SHT_OBSTACLE kind, const engine::Prefab& prefab, const std::vector<engine::Vector2>& points) {
        if (!prefab.IsValid()) return;
        for (engine::Vector2 point : points)
            if (engine::GameObject* made = prefab.Instantiate(enemiesTransform.Get())) {
                made->transform()->SetPosition({point.x, point.y, 0.0f});
                made->SetActive(false);
                _obstacleQueues[static_cast<size_t>(kind)].push(made);
            }
    };
    placeObstacle(SHT_OBSTACLE::TNT, obstacleTNT, tntPoints);
    placeObstacle(SHT_OBSTACLE::ELECTRIC, obstacleElectric, electricPoints);

    _hitMelee.Fill(hitMelee, hitMeleeSize, effects);
    _itemHeal.Fill(itemHeal, itemHealSize, effects);
    _itemStar.Fill(itemStar, itemStarSize, effects);

    GameSingletonManager::Start();
}

MonsterShootAttribut ShtSingleton::LoadTuning(const std::string& gameId) {
    return LoadGameTuning<MonsterShootAttribut>(gameId, "shootGameAttribut", ShooterDefaultTuningText(), "Shooter game");
}

ShtCharacterManager* ShtSingleton::CreateEnemy(const engine::Prefab& prefab, engine::Transform* parent) {
    if (!prefab.IsValid()) return nullptr;
    engine::GameObject* made = prefab.Instantiate(parent);
    if (!made) return nullptr;
    ++_enemiesCreated;
    return made->GetComponent<ShtCharacterManager>();
}

// Turns the level into spawn delays: a respawnDelay of 4 with a spawnScale of 0.5 gives 2 s. A
// level without an entry keeps the previous parameters. Running loops read the delays when their
// next wait begins, so a wait in progress is not shortened.
void ShtSingleton::OnChangeDifficult() {
    const int level = difficultManager ? difficultManager->CurrentDifficultLevel() : 0;
    if (const MonsterShootParam* param = GetLevelParam(shooterAttribut.difficultLevelParam, level)) currentDifficultParam = *param;
    // During a boss fight these two hold the boss delays set by RestartEnemies; it calls this
    // method again once the mode is off.
    if (!OnBossMode) {
        _waitMelee = shooterAttribut.enemyMelee.respawnDelay * currentDifficultParam.spawnScale;
        _waitRange = shooterAttribut.enemyRange.respawnDelay * currentDifficultParam.spawnScale;
    }
    _waitBomber = shooterAttribut.enemyMissile.respawnDelay * currentDifficultParam.spawnScale;
}

void ShtSingleton::InitialGameScorePVP() {
    GameSingletonManager::InitialGameScorePVP();
    InitialScoreFromTuning(shooterAttribut.baseGameAttribut);
}

void ShtSingleton::InitialAttribut() {
    if (comboManager) comboManager->InitialCombo();
    if (playerTransform) playerTransform->gameObject()->SetActive(true);
    const MonsterShootObstacle& obstacles = shooterAttribut.obstacleAttribut;
    _waitTnt = obstacles.tntRespawnDelay;
    _waitElectric = obstacles.electricRespawnDelay;
    _waitChest = shooterAttribut.enemyChest.respawnDelay;
    _waitBoss = shooterAttribut.bossRespawnDelay;
    // Raised before the loops start, because the loops only lower them. A flag left false would
    // let a returning object start a second loop on the same queue.
    _bomberLoop = _tntLoop = _electricLoop = _chestLoop = true;
    _enemySpawnLimit = shooterAttribut.normalSpawnLimit;
    scalePlayerMove = scalePlayerApsd = scalePlayerDamage = scalePlayerReload = 1.0f;

    StartEnemyLoops();
    StartCoroutine(FixedPointLoop(SHT_ENEMY::BOMBER));
    StartCoroutine(FixedPointLoop(SHT_ENEMY::CHEST));
    StartCoroutine(ObstacleLoop(SHT_OBSTACLE::TNT));
    StartCoroutine(ObstacleLoop(SHT_OBSTACLE::ELECTRIC));
    _bossTimer = StartCoroutine(BossTimer());
    if (spikeParent) spikeParent->SetActive(true);
}

void ShtSingleton::StartEnemyLoops() {
    _meleeLoop = StartCoroutine(EnemyLoop(SHT_ENEMY::MELEE));
    _rangeLoop = StartCoroutine(EnemyLoop(SHT_ENEMY::RANGE));
}

// The draw is a whole number from 1 to 100, so 0 never succeeds, 100 always does, and 30 succeeds
// for 30 of the 100 values.
bool ShtSingleton::Roll(int probability) { return engine::Random::Range(1, 101) <= probability; }

void ShtSingleton::PlaySfx(int channel, const audio::AudioClipPtr& clip) {
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    if (!global || !clip) return;
    switch (channel) {
    case 1: global->PlayAudioSFX1(clip); break;
    case 2: global->PlayAudioSFX2(clip); break;
    case 3: global->PlayAudioSFX3(clip); break;
    // Channels other than 1 to 3 all play on the fourth.
    default: global->PlayAudioSFX4(clip, 1.0f); break;
    }
}

engine::Vector2 ShtSingleton::GetRandomPositionSpawn() {
    // With no spawn points the scatter is around the origin.
    if (_enemyPointCount <= 0) return RandomInCircle(kSpawnScatter);
    const engine::Vector2 centre = enemyPoints[static_cast<size_t>(engine::Random::Range(0, _enemyPointCount))];
    return centre + RandomInCircle(kSpawnScatter);
}

engine::Routine ShtSingleton::EnemyLoop(SHT_ENEMY kind) {
    for (;;) {
        // The wait comes first, so each continue below leads back to a pause and the first spawn
        // takes one full delay.
        co_await engine::WaitForSeconds(kind == SHT_ENEMY::MELEE ? _waitMelee : _waitRange);
        if (_enemySpawnCount >= _enemySpawnLimit || GameManagerPVP::IsGameOver) continue;
        const auto& unit = kind == SHT_ENEMY::MELEE ? shooterAttribut.enemyMelee.spawnProbabilty
                                                    : shooterAttribut.enemyRange.spawnProbabilty;
        if (!Roll(unit)) continue;
        // TakeEnemy has already counted the unit against the limit by the time it is placed.
        if (ShtCharacterManager* enemy = TakeEnemy(kind)) enemy->SpawnUnit(GetRandomPositionSpawn(), true);
    }
}

// Melee and ranged loops are asked through their routine handles; the loops that can end by
// themselves keep a flag.
bool ShtSingleton::loopRunning(SHT_ENEMY kind) const {
    switch (kind) {
    case SHT_ENEMY::MELEE: return _meleeLoop.IsRunning();
    case SHT_ENEMY::RANGE: return _rangeLoop.IsRunning();
    case SHT_ENEMY::BOMBER: return _bomberLoop;
    default: return _chestLoop;
    }
}

bool ShtSingleton::obstacleLoopRunning(SHT_OBSTACLE kind) const {
    return kind == SHT_OBSTACLE::TNT ? _tntLoop : kind == SHT_OBSTACLE::ELECTRIC && _electricLoop;
}

size_t ShtSingleton::queuedObstacles(SHT_OBSTACLE kind) const {
    return kind == SHT_OBSTACLE::SPIKE ? 0 : _obstacleQueues[static_cast<size_t>(kind)].size();
}

engine::Routine ShtSingleton::FixedPointLoop(SHT_ENEMY kind) {
    const bool chest = kind == SHT_ENEMY::CHEST;
    // A reference to the member flag that StartFixedPointLoop tests, so lowering it here permits a
    // restart.
    bool& running = chest ? _chestLoop : _bomberLoop;
    auto& queue = _enemyQueues[Index(kind)];
    for (;;) {
        // The queue is looked at before any wait: an empty one ends the loop at once.
        if (!GameManagerPVP::IsGameOver && !(chest && OnBossMode) && !queue.empty() &&
            Roll(chest ? shooterAttribut.enemyChest.spawnProbabilty : shooterAttribut.enemyMissile.spawnProbabilty)) {
            if (ShtCharacterManager* enemy = TakeEnemy(kind)) enemy->SpawnUnit(enemy->position2D(), false);
        }
        // Tested again after the take: bringing out the last unit ends the loop without another
        // wait. With two bombers, the loop ends when the second is taken, and the first one to
        // return starts it again.
        if (queue.empty()) {
            running = false;
            co_return;
        }
        co_await engine::WaitForSeconds(chest ? _waitChest : _waitBomber);
    }
}

engine::Routine ShtSingleton::ObstacleLoop(SHT_OBSTACLE kind) {
    const bool tnt = kind == SHT_OBSTACLE::TNT;
    bool& running = tnt ? _tntLoop : _electricLoop;
    auto& queue = _obstacleQueues[static_cast<size_t>(kind)];
    for (;;) {
        if (!GameManagerPVP::IsGameOver && !queue.empty() &&
            Roll(tnt ? shooterAttribut.obstacleAttribut.tntSpawnProb : shooterAttribut.obstacleAttribut.electricSpawnProb)) {
            // Activating the trap runs its OnEnable, which begins its arming delay. A handle whose
            // object is gone is simply dropped from the queue.
            if (engine::GameObject* trap = queue.pop().Get()) trap->SetActive(true);
        }
        if (queue.empty()) {
            running = false;
            co_return;
        }
        co_await engine::WaitForSeconds(tnt ? _waitTnt : _waitElectric);
    }
}

void ShtSingleton::StartFixedPointLoop(SHT_ENEMY kind) {
    bool& running = kind == SHT_ENEMY::CHEST ? _chestLoop : _bomberLoop;
    if (running || !gameObject()->activeInHierarchy()) return;
    // Set before the routine starts: with one unit queued, the first pass may take it and lower
    // the flag straight away. Raising it afterwards would leave it stuck and block later restarts.
    running = true;
    StartCoroutine(FixedPointLoop(kind));
}

void ShtSingleton::StartObstacleLoop(SHT_OBSTACLE kind) {
    bool& running = kind == SHT_OBSTACLE::TNT ? _tntLoop : _electricLoop;
    if (running || !gameObject()->activeInHierarchy()) return;
    running = true;
    StartCoroutine(ObstacleLoop(kind));
}

// Melee and ranged units are created on demand when their queue is empty, so the pool can grow.
// Bombers and chests are tied to their points, so an empty queue gives null.
ShtCharacterManager* ShtSingleton::TakeEnemy(SHT_ENEMY kind) {
    auto& queue = _enemyQueues[Index(kind)];
    const bool basic = kind == SHT_ENEMY::MELEE || kind == SHT_ENEMY::RANGE;
    ShtCharacterManager* enemy = nullptr;
    if (!queue.empty()) enemy = queue.pop().Get();
    else if (basic) enemy = CreateEnemy(kind == SHT_ENEMY::MELEE ? enemyMelee : enemyRange, basicEnemyTransform.Get());
    if (enemy && basic) ++_enemySpawnCount;
    return enemy;
}

void ShtSingleton::EnqueueEnemy(SHT_ENEMY kind, ShtCharacterManager* enemy) {
    if (!enemy) return;
    // Pushed before the restart below, since a loop that finds the queue empty ends at once.
    _enemyQueues[Index(kind)].push(enemy);
    switch (kind) {
    case SHT_ENEMY::MELEE:
    // Balances the increment in TakeEnemy, so a taken unit must come back exactly once or the
    // limit drifts.
    case SHT_ENEMY::RANGE: --_enemySpawnCount; break;
    default:
        if (!GameManagerPVP::IsGameOver) StartFixedPointLoop(kind);
        break;
    }
}

void ShtSingleton::EnqueueObstacle(SHT_OBSTACLE kind, engine::GameObject* obstacle) {
    // Spikes have no queue; they are switched on together through spikeParent.
    if (kind == SHT_OBSTACLE::SPIKE || !obstacle) return;
    _obstacleQueues[static_cast<size_t>(kind)].push(obstacle);
    if (!GameManagerPVP::IsGameOver) StartObstacleLoop(kind);
}

engine::Vector2 ShtSingleton::PlayerPosition() const {
    if (!playerTransform) return {};
    const engine::Vector3 p = playerTransform->position();
    return {p.x, p.y};
}

void ShtSingleton::SpawnEffectEnemy(float x, float y, bool isBoss) {
    // Compared squared, which needs no root. Too far from the player, the effect is skipped, for a
    // boss as well.
    if ((engine::Vector2{x, y} - PlayerPosition()).sqrMagnitude() > kSpawnEffectSqrRange) return;
    if (isBoss) {
        if (spawnBoss) {
            spawnBoss->transform()->SetPosition({x, y, 0.0f});
            spawnBoss->SetActive(true);
        }
        return;
    }
    _spawnEnemy.Show(x, y);
}

// A failed roll costs another full delay. On success this routine ends, and the boss's death
// starts a new one, so no second boss is timed while one is alive.
engine::Routine ShtSingleton::BossTimer() {
    for (;;) {
        co_await engine::WaitForSeconds(_waitBoss);
        if (Roll(shooterAttribut.bossRespawnProbability) && !GameManagerPVP::IsGameOver) {
            _entrance = StartCoroutine(BossEntrance());
            co_return;
        }
    }
}

// Runs the entrance in timed steps: 2 s of warning, 0.3 s of darkening, 1 s after the move to the
// centre and 0.25 s of spawn effect, 3.55 s in all. _onSpawnBoss stays set throughout, so
// OnFinishGame can tell that it cut the entrance short.
engine::Routine ShtSingleton::BossEntrance() {
    _onSpawnBoss = true;
    // Applies from the start of the warning. It only holds back new spawns; enemies already out
    // stay.
    _enemySpawnLimit = shooterAttribut.bossSpawnLimit;
    if (objWarning) objWarning->SetActive(true);
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get(); global && clipWarning)
        global->PlayAudioSFX4(clipWarning, 1.0f);
    co_await engine::WaitForSeconds(2.0f);
    if (cameraFlashBlack) cameraFlashBlack->StartFade(FADE_TYPE::FADE_IN, engine::Color{0, 0, 0, 0}, 6.0f);
    co_await engine::WaitForSeconds(0.3f);
    // The fade back from black starts in the same step as the jump to the centre, so the darkness
    // covers the move.
    if (cameraFlashBlack) cameraFlashBlack->StartFade(FADE_TYPE::FADE_OUT, engine::Color{0, 0, 0, 1}, 6.0f);
    if (playerTransform) {
        playerTransform->SetPosition({0.0f, 0.0f, playerTransform->position().z});
        if (auto* body = playerTransform->gameObject()->GetComponent<physics::Rigidbody2D>()) body->SetPosition({0.0f, 0.0f});
    }
    co_await engine::WaitForSeconds(1.0f);
    if (objWarning) objWarning->SetActive(false);
    SpawnEffectEnemy(0.0f, 0.0f, true);
    co_await engine::WaitForSeconds(0.25f);
    // Set before the music call and RestartEnemies below, as both choose by it.
    OnBossMode = true;
    ShtCharacterManager* boss = _bosses[static_cast<size_t>(engine::Random::Range(0, 2))].Get();
    if (boss) {
        boss->SpawnUnit({0.0f, 0.0f}, true);
        _bossTransform = boss->transform();
    }
    if (ShtShooterManager* manager = ShtShooterManager::Instance.Get()) manager->PlayBGMGame();
    _onSpawnBoss = false;
    StartCoroutine(RestartEnemies());
}

engine::Routine ShtSingleton::RestartEnemies() {
    // Stopped and started anew, so that a wait begun under the old delay does not hold up the new
    // pace.
    StopCoroutine(_meleeLoop);
    StopCoroutine(_rangeLoop);
    if (OnBossMode) {
        _waitMelee = shooterAttribut.enemyMelee.respawnDelayBoss;
        _waitRange = shooterAttribut.enemyRange.respawnDelayBoss;
    } else {
        OnChangeDifficult();
    }
    co_await engine::WaitForSeconds(0.1f);
    StartEnemyLoops();
}

// Called for a death during play: it feeds the combo, may drop a heal, and pays the score. The
// boss branch also puts the arena back to its normal pace.
void ShtSingleton::SpawnItemOnDethEnemy(float x, float y, bool isBoss) {
    if (GameManagerPVP::IsGameOver) return;
    if (comboManager) comboManager->UpdateCombo(x, y);
    if (Roll(shooterAttribut.healProbability)) _itemHeal.Show(x, y);
    GameScoreManagerPVP* score = GameScoreManagerPVP::Instance.Get();
    if (isBoss) {
        // Cleared before RestartEnemies and PlayBGMGame run; otherwise they would pick the boss
        // delays and the boss music again.
        OnBossMode = false;
        _bossTransform.Reset();
        _enemySpawnLimit = shooterAttribut.normalSpawnLimit;
        if (deathBoss) {
            deathBoss->transform()->SetPosition({x, y, 0.0f});
            deathBoss->SetActive(true);
        }
        SpawnStarJackpot(x, y, shooterAttribut.bossDeathStar);
        _bossTimer = StartCoroutine(BossTimer());
        StartCoroutine(RestartEnemies());
        if (score) score->IncreaseScore(shooterAttribut.bossScorePoint, {x, y});
        if (ShtShooterManager* manager = ShtShooterManager::Instance.Get()) manager->PlayBGMGame();
    } else {
        _deathEnemy.Show(x, y);
        if (score) score->IncreaseScore(shooterAttribut.normalScorePoint, {x, y});
    }
    PlaySfx(3, clipEnemyDeath);
}

void ShtSingleton::SpawnStarJackpot(float x, float y, int count) {
    if (GameManagerPVP::IsGameOver) return;
    for (int i = 0; i < count; ++i) {
        const engine::Vector2 at = engine::Vector2{x, y} + RandomInCircle(kStarScatter);
        _itemStar.Show(at.x, at.y);
    }
}

void ShtSingleton::SpawnStarExplode(float x, float y) { _explodeStar.Show(x, y); }

void ShtSingleton::SpawnHitMelee(float x, float y) { _hitMelee.Show(x, y); }

void ShtSingleton::AddKillable(ShtCharacterManager* enemy) {
    // Duplicates are not filtered, and RemoveKillable erases only the first match, so a unit added
    // twice must be removed twice.
    if (enemy) _killables.emplace_back(enemy);
}

void ShtSingleton::RemoveKillable(ShtCharacterManager* enemy) {
    for (size_t i = 0; i < _killables.size(); ++i)
        if (_killables[i].Get() == enemy) {
            _killables.erase(_killables.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

void ShtSingleton::KillAllEnemy() {
    // Each kill removes itself; one that does not is dropped so the walk always ends.
    while (!_killables.empty()) {
        // A copy, not a reference: KillEnemy may erase the entry from the list, and a reference to
        // it would then dangle.
        const engine::Handle<ShtCharacterManager> last = _killables.back();
        if (last) last->KillEnemy();
        if (!_killables.empty() && _killables.back() == last) _killables.pop_back();
    }
}

void ShtSingleton::OnFinishGame() {
    // Comes first, so no loop can bring out a new unit once the field has been cleared. It also
    // cuts off a running boss entrance, whose leftovers are tidied below.
    StopAllCoroutines();
    KillAllEnemy();
    if (_onSpawnBoss) {
        if (objWarning) objWarning->SetActive(false);
        _onSpawnBoss = false;
    }
    // Once the game is over, SpawnItemOnDethEnemy returns before it resets this handle, so a boss
    // still out is hidden here.
    if (_bossTransform) _bossTransform->gameObject()->SetActive(false);
}

ShtCharacterManager* ShtSingleton::boss(int which) const {
    // An index other than 0 or 1 gives null instead of reading past the array.
    return which >= 0 && which < 2 ? _bosses[static_cast<size_t>(which)].Get() : nullptr;
}
