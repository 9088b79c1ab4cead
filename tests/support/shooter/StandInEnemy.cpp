/*
 * Gives the shooter enemies that can be spawned, hurt and killed but have no behaviour of their
 * own. SpawnUnit sets health and speed from the tuning and announces the enemy to the game
 * singleton. UpdateHealth watches for health reaching zero, then calls KillEnemy and hands out the
 * goal progress and drops. KillEnemy hides the object and puts ordinary kinds back in the game's
 * queue for reuse. UseStandInEnemies has to replace the shared templates before the shooter
 * creates enemies from them.
 */
#include "tests/support/shooter/StandInEnemy.hpp"

#include "client/games/shooter/ShooterTemplates.hpp"
#include "client/games/shooter/ShtSingleton.hpp"
#include "client/match/GameTaskTriggerEvent.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRendererDef.hpp"

namespace testing_support {

namespace {
// Rounds up, so 5 health at scale 1.5 becomes 8. The product is formed in float before widening:
// 10 at 1.1f gives exactly 11, while a double product would land just above 11 and round up to 12.
int Scaled(float scale, int value) { return engine::Mathf::CeilToInt(static_cast<double>(scale * static_cast<float>(value))); }
} // namespace

void StandInEnemy::SpawnUnit(engine::Vector2 point, bool isSetPos) {
    ShtCharacterManager::SpawnUnit(point, isSetPos);
    ShtSingleton* game = ShtSingleton::Instance.Get();
    // Without the singleton there is no tuning, so the spawn is not counted and the object is not
    // activated here.
    if (!game) return;
    const MonsterShootAttribut& t = game->shooterAttribut;
    const float scale = game->currentDifficultParam.healthScale;
    // The boss flag is tested first because boss templates also carry the kind MELEE. Both bosses
    // use the laser boss's numbers. Chest health is not scaled, and bombers and chests get speed
    // 0.
    if (isBoss) InitializeCharacter(Scaled(scale, t.enemyBossLaser.health), t.enemyBossLaser.moveSpeed);
    else if (kind == SHT_ENEMY::MELEE) InitializeCharacter(Scaled(scale, t.enemyMelee.health), t.enemyMelee.moveSpeed);
    else if (kind == SHT_ENEMY::RANGE) InitializeCharacter(Scaled(scale, t.enemyRange.health), t.enemyRange.moveSpeed);
    else if (kind == SHT_ENEMY::BOMBER) InitializeCharacter(Scaled(scale, t.enemyMissile.health), 0.0f);
    else InitializeCharacter(t.enemyChest.health, 0.0f);
    ++spawns;
    const engine::Vector2 at = position2D();
    if (kind != SHT_ENEMY::CHEST) game->SpawnEffectEnemy(at.x, at.y, isBoss);
    // Bosses and chests are left out of the killable list.
    if (!isBoss && kind != SHT_ENEMY::CHEST) game->AddKillable(this);
    gameObject()->SetActive(true);
}

void StandInEnemy::UpdateHealth(int delta) {
    ShtCharacterManager::UpdateHealth(delta);
    // An enemy already dead stops here, so further hits cannot pay out a second time.
    if (crrHP > 0 || isDeath) return;
    ShtSingleton* game = ShtSingleton::Instance.Get();
    // Read before KillEnemy, which queues the object for reuse; the drops belong where it died.
    const engine::Vector2 at = position2D();
    KillEnemy();
    // Comes before the singleton check, so the kill counts towards the goal even without a game.
    if (GameTaskTriggerEvent* trigger = triggerTask()) trigger->TriggerGoal(1);
    if (!game) return;
    if (kind == SHT_ENEMY::CHEST && !isBoss) game->SpawnStarJackpot(at.x, at.y, game->shooterAttribut.enemyChest.starCount);
    else game->SpawnItemOnDethEnemy(at.x, at.y, isBoss);
}

void StandInEnemy::KillEnemy() {
    // A direct call, not through UpdateHealth, kills without goal progress or drops.
    crrHP = 0;
    isDeath = true;
    ++kills;
    gameObject()->SetActive(false);
    ShtSingleton* game = ShtSingleton::Instance.Get();
    if (!game) return;
    game->RemoveKillable(this);
    // Bosses are not queued; their kind MELEE would put them among the ordinary melee enemies.
    if (!isBoss) game->EnqueueEnemy(kind, this);
}

engine::Prefab StandInEnemyTemplate(SHT_ENEMY kind, bool boss) {
    const std::string name = boss ? "StandInBoss" : "StandInEnemy" + std::to_string(static_cast<int>(kind));
    return engine::Prefab(name, [name, kind, boss](engine::Transform* parent) {
        engine::GameObject* enemy = engine::GameObject::Create(name, parent, false);
        enemy->tag = shootergame::TAG_ENEMY;
        enemy->layer = shootergame::kLayerEnemy;
        enemy->AddComponent<physics::Rigidbody2D>(physics::BodyDef::ScriptMoved());
        enemy->AddComponent<physics::CircleCollider2D>(physics::CircleColliderDef{.radius = 0.5f});
        render::AddSpriteRenderer(enemy, {.sprite = "standin_enemy", .color = engine::Color::FromBytes(220, 80, 80)});
        enemy->AddComponent<GameTaskTriggerEvent>()->goalId = shootergame::GOAL_SHOOTER_KILL;
        auto* script = enemy->AddComponent<StandInEnemy>();
        script->kind = kind;
        script->isBoss = boss;
        return enemy;
    });
}

engine::Prefab StandInTrapTemplate(const char* name) {
    return engine::Prefab(name, [name](engine::Transform* parent) { return engine::GameObject::Create(name, parent, false); });
}

void UseStandInEnemies() {
    // A reference to the shared table, so the assignments below change what the shooter itself
    // uses.
    shootergame::EnemyTemplates& t = shootergame::ShooterEnemyTemplates();
    t.melee = StandInEnemyTemplate(SHT_ENEMY::MELEE);
    t.range = StandInEnemyTemplate(SHT_ENEMY::RANGE);
    t.bomber = StandInEnemyTemplate(SHT_ENEMY::BOMBER);
    t.chest = StandInEnemyTemplate(SHT_ENEMY::CHEST);
    // The kind is only a filler for bosses; the flag decides how they are treated.
    t.bossLaser = StandInEnemyTemplate(SHT_ENEMY::MELEE, true);
    t.bossBomerang = StandInEnemyTemplate(SHT_ENEMY::MELEE, true);
    t.tnt = StandInTrapTemplate("StandInTnt");
    t.electric = StandInTrapTemplate("StandInElectric");
}

} // namespace testing_support
