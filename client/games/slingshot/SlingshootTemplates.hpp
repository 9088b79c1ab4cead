#pragma once
// The slingshot templates, built in code and registered in the content
// catalogue under these keys by RegisterSlingshotGame. Pooled templates are
// built switched off; only their spawn operation switches them on.
//
// The scene's physics, chosen together: a platform is a cage 5 wide whose
// floor lies 3.3 above the last one's; its roof sits just under the next
// floor. The character (40 kg, gravity 9.81) leaves at 10.5 units a second at
// a full pull of 420, rising about 5.6: through the next floor into its cage,
// up to its roof. Floors are one-way: a rising character is on its own layer,
// which floors do not meet, and turns solid again once it falls (the
// character switches back before each physics step).
#include <memory>
#include <string>

#include "client/assets/MatchIdentity.hpp"

#include "platform/engine/Prefab.hpp"

namespace render {
struct AnimatorController;
}

namespace slingshot {

inline constexpr const char* KEY_PLATFORM = "prfSlingshot_platform";
inline constexpr const char* KEY_STAR = "prfSlingshot_star";
inline constexpr const char* KEY_CHARACTER = "prfSlingshot_character";
inline constexpr const char* KEY_EFFECT = "prfSlingshot_effect";  // followed by the pool id
inline constexpr const char* KEY_SET_GROUND = "slingshot_monsGround";
inline constexpr const char* KEY_SET_JUMP = "slingshot_monsJump";
inline constexpr const char* KEY_SET_FLY = "slingshot_monsFly";
/// Mission goals the monsters and bombs count for.
inline constexpr const char* kGoalHitMonster = "hitMonster";
inline constexpr const char* kGoalDefuseBomb = "defuseBomb";
/// The sponsor template the match loads for this scene ("prfBrand_" + scene).
inline constexpr const char* KEY_BRAND = "prfBrand_scene_Slingshot";

// Physics layers. Default (0) holds the walls, roofs, obstacles, blasts and the clean-up area.
inline constexpr int kLayerPassive = 14;  // "theObjectPassive": hit monsters, bombs, fresh stars
inline constexpr int kLayerEnemy = 15;    // "Enemy"
inline constexpr int kLayerItem = 16;     // "Item": collectable stars
inline constexpr int kLayerPlayer = 17;   // the character standing or falling
inline constexpr int kLayerRising = 18;   // the character rising: floors let it through
inline constexpr int kLayerFloor = 19;    // platform floors and the ground
inline constexpr const char* LAYER_PASSIVE = "theObjectPassive";
inline constexpr const char* LAYER_ENEMY = "Enemy";
inline constexpr const char* LAYER_ITEM = "Item";

// Geometry, world units.
inline constexpr float kOrthographicSize = 6.4f;  // 7.2 x 12.8 on a portrait screen
inline constexpr float kCageWidth = 5.4f;          // floor and roof
inline constexpr float kCageHeight = 3.0f;         // walls
inline constexpr float kFloorThickness = 0.3f;
inline constexpr float kWallX = 2.6f;
inline constexpr float kRoofY = 3.05f;
inline constexpr float kGroundY = -4.5f;  // the floor below the first platform
inline constexpr float kCharacterRadius = 0.35f;
inline constexpr float kCharacterMass = 40.0f;
inline constexpr float kMonsterRadius = 0.35f;
inline constexpr float kShakeLength = 0.5f;

// Drawing orders.
enum Order { kOrderCity = -9, kOrderCloud = -8, kOrderSign = -7, kOrderPlatform = 0, kOrderMonster = 10, kOrderObstacle = 12,
             kOrderCharacter = 20, kOrderItem = 25, kOrderEffect = 30, kOrderSplash = 40 };

engine::Prefab PlatformTemplate();
engine::Prefab StarTemplate();
engine::Prefab CharacterTemplate();
/// One of the six pooled effects, by pool id.
engine::Prefab EffectTemplate(int objID);
/// The sponsor template, with each set's "additionalResources/<brand>/character"
/// child carrying the sponsor's character animations.
engine::Prefab BrandTemplate();

std::shared_ptr<const render::AnimatorController> CharacterController();
std::shared_ptr<const render::AnimatorController> BrandCharacterController();
std::shared_ptr<const render::AnimatorController> BossController();

/// A monster's flip-book set: four walk frames and a hit look.
MatchIdentity MonsterSpriteSet(int id, const std::string& stem);

/// Every template above and the three monster sprite sets under their keys.
void RegisterSlingshotTemplates();

} // namespace slingshot
