/*
 * Handles a target that only stands and breaks: SpawnUnit gives it health and shows it, and
 * UpdateHealth takes the hits until the one that breaks it.
 */
#include "client/games/shooter/ShtEnemyChest.hpp"

#include "client/games/shooter/ShtEnemyRules.hpp"
#include "client/games/shooter/ShtSingleton.hpp"
#include "client/match/GameTaskTriggerEvent.hpp"
#include "platform/engine/GameObject.hpp"

using namespace shootergame;

// The point is ignored, so the chest appears wherever its object already stands.
void ShtEnemyChest::SpawnUnit(engine::Vector2, bool) {
    ShtSingleton* game = Game();
    if (!game) return;
    InitializeCharacter(game->shooterAttribut.enemyChest.health, 0.0f);
    gameObject()->SetActive(true);
}

void ShtEnemyChest::UpdateHealth(int delta) {
    ShtCharacterManager::UpdateHealth(delta);
    if (crrHP > 0 || isDeath) return;
    // Raised first, so later hits neither queue the chest twice nor scatter stars again.
    isDeath = true;
    const engine::Vector2 at = position2D();
    gameObject()->SetActive(false);
    if (GameTaskTriggerEvent* trigger = triggerTask()) trigger->TriggerGoal(1);
    ShtSingleton* game = Game();
    if (!game) return;
    game->EnqueueEnemy(SHT_ENEMY::CHEST, this);
    game->SpawnStarJackpot(at.x, at.y, game->shooterAttribut.enemyChest.starCount);
}
