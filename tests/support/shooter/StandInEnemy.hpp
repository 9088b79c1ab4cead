#pragma once
// A stand-in for the shooter's enemies and bosses until the real ones exist:
// it answers the enemy interface of the match (ShtCharacterManager) and does
// nothing else - it neither walks nor attacks. Health and speed come from the
// tuning of its kind, scaled as the real enemies scale them.
#include "client/games/shooter/ShtCharacterManager.hpp"
#include "platform/engine/Prefab.hpp"

namespace testing_support {

class StandInEnemy : public ShtCharacterManager {
public:
    /// A boss when not one of the four ordinary kinds.
    bool isBoss = false;
    SHT_ENEMY kind = SHT_ENEMY::MELEE;
    /// How often it has been spawned and killed.
    int spawns = 0;
    int kills = 0;

    void SpawnUnit(engine::Vector2 point, bool isSetPos) override;
    void UpdateHealth(int delta) override;
    void KillEnemy() override;
};

/// A stand-in template of `kind`, or of a boss.
engine::Prefab StandInEnemyTemplate(SHT_ENEMY kind, bool boss = false);
/// A trap stand-in: an object that only shows and hides.
engine::Prefab StandInTrapTemplate(const char* name);
/// Every enemy, boss and trap template of the shooter set to stand-ins.
void UseStandInEnemies();

} // namespace testing_support
