#pragma once
// The jewel-catch templates, registered in the content catalogue under these
// keys by RegisterCatchGame. Pooled templates (jewels, cloud) are built
// switched off; only their spawn operation switches them on.
#include <string>
#include <vector>

#include "platform/engine/Prefab.hpp"

namespace catchgame {

inline constexpr const char* KEY_NAMPAN = "prfCatch_nampan";
inline constexpr const char* KEY_GROUND = "prfCatch_ground";
inline constexpr const char* KEY_RAIN = "prfCatch_rain";
inline constexpr const char* KEY_CLOUD = "prfCatch_cloud";
inline constexpr const char* KEY_JEWEL_BONUS = "prfCatch_jewelBonus";
inline constexpr const char* KEY_JEWEL_JACKPOT = "prfCatch_jewelJackpot";
/// Followed by the kind, from 0.
inline constexpr const char* KEY_JEWEL_NORMAL = "prfCatch_jewelNormal";
inline constexpr int kNormalKinds = 4;
inline constexpr int kNampanSlots = 5;

/// Physics layers of the falling objects (the jewels meet only the tray and the ground).
inline constexpr int kLayerJewel = 8;
inline constexpr int kLayerCloud = 9;

// Cloud animator: states and the clips' events.
inline constexpr const char* STATE_APPEAR = "Appear";
inline constexpr const char* STATE_WAIT = "Wait";
inline constexpr const char* STATE_STRIKE = "Strike";
inline constexpr float kCloudAppearLength = 0.6f;  // seconds
inline constexpr float kCloudStrikeLength = 0.5f;
inline constexpr float kShakeLength = 0.4f;

/// The magnet's pull: toward the tray within this radius (world units).
inline constexpr float kMagnetRadius = 4.0f;
inline constexpr float kMagnetForce = -160.0f;  // newtons on a 20 kg jewel
inline constexpr float kMagnetDamping = 1.5f;

engine::Prefab NampanTemplate();
engine::Prefab GroundTemplate();
engine::Prefab RainTemplate();
engine::Prefab CloudTemplate();
engine::Prefab JewelNormalTemplate(int kind);
engine::Prefab JewelJackpotTemplate();
engine::Prefab JewelBonusTemplate();
std::vector<engine::Prefab> JewelNormalTemplates();

/// Every template above under its key.
void RegisterCatchTemplates();

} // namespace catchgame
