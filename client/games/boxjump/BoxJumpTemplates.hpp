#pragma once
// The box-jump templates, registered in the content catalogue under these
// keys by RegisterBoxJumpGame. Pooled templates are built switched off; only
// their spawn operation switches them on. Sizes are chosen with the scene's
// physics: a box is 0.75 high (one stack step), and the fixed jump impulse
// (8.6 on a 1 kg character at kCharacterGravity) rises about 1.6, clearing a
// box and a TNT box.
#include <memory>

#include "platform/engine/Prefab.hpp"

namespace render {
struct AnimatorController;
}

namespace boxjump {

inline constexpr const char* KEY_BOX = "prfBoxJump_box";
inline constexpr const char* KEY_TNT = "prfBoxJump_tnt";
inline constexpr const char* KEY_BUILDING = "prfBoxJump_building";
inline constexpr const char* KEY_ICE_CREAM = "prfBoxJump_iceCream";
inline constexpr const char* KEY_ROCKET = "prfBoxJump_rocket";
inline constexpr const char* KEY_BUBBLE = "prfBoxJump_starBubble";
inline constexpr const char* KEY_CHARACTER = "prfBoxJump_character";
inline constexpr const char* KEY_EFFECT = "prfBoxJump_effect";  // followed by the pool id
/// The sponsor template the match loads for this scene ("prfBrand_" + scene).
inline constexpr const char* KEY_BRAND = "prfBrand_scene_BoxJump";

/// Physics layers: the tappable hazards, and the character, the only thing they meet.
inline constexpr int kLayerActive = 12;
inline constexpr int kLayerPlayer = 13;

inline constexpr float kBoxWidth = 0.8f;
inline constexpr float kBoxHeight = 0.75f;
inline constexpr float kCharacterWidth = 0.8f;
inline constexpr float kCharacterHeight = 1.0f;
inline constexpr float kCharacterGravity = 2.4f;  // times 9.81
inline constexpr float kGroundTop = -4.845f;      // the first box's bottom
inline constexpr float kShakeLength = 0.5f;

// Drawing orders: the stack counts up from 0 (each box at its stack count).
enum Order { kOrderBuilding = -8, kOrderBranch = -6, kOrderGround = -4, kOrderCharacter = 200, kOrderHazard = 210,
             kOrderEffect = 220 };

engine::Prefab BoxTemplate();
engine::Prefab TNTTemplate();
engine::Prefab BuildingTemplate();
engine::Prefab IceCreamTemplate();
engine::Prefab RocketTemplate();
engine::Prefab BubbleTemplate();
engine::Prefab CharacterTemplate();
/// One of the five pooled effects, by pool id.
engine::Prefab EffectTemplate(int objID);
/// The sponsor template: the brands' in-match art (the shown secondary painted
/// on the billboards), with or without each set's "additionalResources/<brand>/character"
/// child, which carries the sponsor's character animations.
engine::Prefab BrandTemplate(bool withCharacter);

std::shared_ptr<const render::AnimatorController> CharacterController();
std::shared_ptr<const render::AnimatorController> BrandCharacterController();

/// Every template above under its key (the sponsor with its character child).
void RegisterBoxJumpTemplates();

} // namespace boxjump
