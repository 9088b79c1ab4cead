#pragma once
// The shooter's templates, built in code: projectiles, effects, pick-ups and
// the arena (registered in the template catalogue under KEY_ARENA). Pooled
// templates are switched on only by their spawn operation.
//
// The enemy and boss templates come from ShooterEnemyTemplates(): whoever
// builds the enemies sets them before the scene loads (a kind left empty
// never spawns).
#include <vector>

#include "platform/engine/Prefab.hpp"
#include "platform/engine/Vector2.hpp"

namespace shootergame {

inline constexpr const char* KEY_ARENA = "prfShooter_arena";

struct EnemyTemplates {
    engine::Prefab melee, range, bomber, chest, bossLaser, bossBomerang, tnt, electric;
};
/// The templates the scene's singleton spawns enemies, bosses and traps from.
EnemyTemplates& ShooterEnemyTemplates();

/// The arena's fixed places.
struct ArenaPoints {
    std::vector<engine::Vector2> misile, tnt, electric, chest, enemy;
};
const ArenaPoints& ShooterArenaPoints();
/// Half the arena's inner width and height, world units.
inline constexpr float kArenaHalfSize = 14.0f;

engine::Prefab ArenaTemplate();
engine::Prefab BulletTemplate(const char* name, float radius);
engine::Prefab BeamTemplate();
engine::Prefab EffectTemplate(const char* name, float size, float seconds);
engine::Prefab HealTemplate();
engine::Prefab StarTemplate();

void RegisterShooterTemplates();

} // namespace shootergame
