#pragma once
// The minion game's templates and sprite animations, registered in the content
// catalogue under these keys by RegisterMinionGame. Pooled templates (minions,
// plane, effects) are built switched off; only their spawn operation switches
// them on. Each minion template carries the animation asset of its kind, whose
// ID is the kind (99 for the jackpot minion), as its indexPrefab is.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Prefab.hpp"

struct ShtAnimationSprite;

namespace miniongame {

/// Followed by the kind, from 0.
inline constexpr const char* KEY_MINION_NORMAL = "prfMinion_minionNormal";
inline constexpr const char* KEY_MINION_JACKPOT = "prfMinion_minionJackpot";
inline constexpr const char* KEY_PLANE = "prfMinion_plane";
inline constexpr const char* KEY_DESTROYER = "prfMinion_destroyer";
inline constexpr const char* KEY_EXPLODE = "prfMinion_explode";
inline constexpr const char* KEY_SMOKE = "prfMinion_smoke";
inline constexpr const char* KEY_TORNADO = "prfMinion_tornado";
inline constexpr const char* KEY_BORDER = "prfMinion_border";
/// Sprite animations: followed by the kind, or "jackpot".
inline constexpr const char* KEY_ANIMATION = "animMinion_";
inline constexpr int kNormalKinds = 4;

/// Minions and planes; they meet the destroyer and the borders, not each other.
inline constexpr int kLayerMinion = 10;
/// Destroyer and borders: "Ignore Raycast", so a tap goes to the minion under it.
inline constexpr int kLayerField = 2;
/// The mission goal a kill counts for.
inline constexpr const char* GOAL_MINION_KILL = "minionKill";

inline constexpr float kDestroyerRadius = 0.7f;   // world units
inline constexpr float kDestroyerSeconds = 0.25f;  // game time
inline constexpr float kTornadoRadius = 2.6f;
inline constexpr float kTornadoForce = 14.0f;   // newtons outward on a 1 kg body
inline constexpr float kTornadoDamping = 1.0f;  // 1/s, before the brake

/// The animation of kind `kind` (ID = kind), or of the jackpot minion for a negative kind (ID 99).
std::shared_ptr<const ShtAnimationSprite> MinionAnimation(int kind);

engine::Prefab MinionNormalTemplate(int kind);
std::vector<engine::Prefab> MinionNormalTemplates();
engine::Prefab MinionJackpotTemplate();
engine::Prefab PlaneTemplate();
engine::Prefab DestroyerTemplate();
engine::Prefab ExplodeTemplate();
engine::Prefab SmokeTemplate();
engine::Prefab TornadoTemplate();
engine::Prefab BorderTemplate();

/// Every template and animation above under its key.
void RegisterMinionTemplates();

} // namespace miniongame
