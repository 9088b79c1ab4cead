#pragma once
// The brand templates, built in code and registered in the content catalogue:
// the in-match art of each game scene ("prfBrand_" + the scene's name), the
// campaign strip and the end-of-game pop-ups, and the default secondary
// pictures. Each holds one child per sponsor set of BrandArtSets(), named by
// its brandID, and under a secondary set one child per brand, named by its
// objectAdsID; the placement components switch the right ones on.
//
// A game adds the in-match art of its scene with one call from its register
// function, e.g. RegisterGameBrandTemplate("scene_BoxJump", {.useMainSprite = true}).
#include <string>
#include <vector>

#include "platform/content/SpriteRef.hpp"
#include "platform/engine/Prefab.hpp"
#include "platform/engine/Vector2.hpp"

namespace brand {

inline constexpr const char* KEY_GAME_PREFIX = "prfBrand_";
inline constexpr const char* KEY_CAMPAIGN_GAME = "prfBrand_campGameUI";
inline constexpr const char* KEY_POPUP_VERTI = "prfBrand_popupAdsVerti";
inline constexpr const char* KEY_POPUP_HORI = "prfBrand_popupAdsHori";

/// Where a game scene shows its sponsors.
struct GameBrandStyle {
    /// The game paints the shown secondary itself (BrandPlacementOnGame::mainSpriteBrand).
    bool useMainSprite = false;
    /// The primary banner, moved onto the match canvas: canvas units from its bottom centre.
    engine::Vector2 primaryPosition{-60, 60};
    engine::Vector2 primarySize{380, 64};
    /// The secondary billboard in the world, world units.
    engine::Vector2 secondaryPosition{0, 2.4f};
    engine::Vector2 secondarySize{2.4f, 0.8f};
    /// The set's extra dressing ("additionalResources"), a strip in the world.
    engine::Vector2 resourcePosition{0, -4.7f};
    engine::Vector2 resourceSize{5.6f, 0.4f};
    /// Behind the game's own sprites.
    int sortingOrder = -8;
};

/// The in-match art of `sceneName`.
engine::Prefab GameBrandTemplate(const std::string& sceneName, const GameBrandStyle& style = {});
/// Registers GameBrandTemplate under "prfBrand_" + `sceneName`.
void RegisterGameBrandTemplate(const std::string& sceneName, const GameBrandStyle& style = {});

engine::Prefab CampaignGameTemplate();
engine::Prefab PopupAdsTemplate(bool portrait);
/// The default secondary pictures, each also a data asset under its key.
const std::vector<content::SpriteRef>& DefaultSecondarySprites();

/// The strip, both pop-ups and the default pictures.
void RegisterBrandContent();

} // namespace brand
