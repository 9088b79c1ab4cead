#pragma once
// The shooter's small enumerations, shared by the match, characters and guns.

enum class CHARACTER_STATE { NONE = 0, IDDLE = 1, MOVE = 2, ATTACK = 3, STUN = 4, DASH = 5, SCOUTING = 6, DEATH = 7 };
enum class CHARACTER_DIRECTION { UNKNOWN = -1, UP = 0, RIGHT = 1, DOWN = 2, LEFT = 3 };
enum class SHT_ENEMY { MELEE = 0, RANGE = 1, BOMBER = 2, CHEST = 3 };
enum class SHT_OBSTACLE { TNT = 0, ELECTRIC = 1, SPIKE = 2 };
enum class SHT_WEAPON { ZONK = 0, SHOOTGUN = 1, MACHINEGUN = 2, BEAMGUN = 3, FLAMEGUN = 4 };

namespace shootergame {

/// Layers of the arena: walls block dashes, rays and flames; enemies are found by auto-aim.
inline constexpr int kLayerGround = 8;
inline constexpr int kLayerEnemy = 9;
inline constexpr int kLayerPlayer = 10;
inline constexpr int kLayerProjectile = 11;

inline constexpr const char* TAG_PLAYER = "Player";
inline constexpr const char* TAG_ENEMY = "Enemy";
inline constexpr const char* TAG_GROUND = "ground";
inline constexpr const char* TAG_NAMPAN = "tag_nampan";

/// The mission goal a kill counts for.
inline constexpr const char* GOAL_SHOOTER_KILL = "shooterKill";

} // namespace shootergame
