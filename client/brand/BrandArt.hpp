#pragma once
// Switching on the sponsor art that a placement template holds: one child per
// sponsor set named by its brandID, and under a secondary set one child per
// brand named by its objectAdsID. Shared by the campaign strip and the
// end-of-game pop-up, which also draw a default secondary picture and open a
// tapped brand's address.
#include <string>
#include <vector>

#include "platform/content/SpriteRef.hpp"

namespace engine {
class GameObject;
class Transform;
}
namespace ui {
class Image;
}

namespace brand {

/// The direct child of `parent` named `name`; null when there is none.
engine::GameObject* ChildNamed(engine::Transform* parent, const std::string& name);
/// Switches on the current set's child of `primaryParent`; null (nothing
/// shown) when no set is current or its art is missing.
engine::GameObject* ShowPrimaryArt(engine::Transform* primaryParent);
/// With a secondary available: switches on the current set's child of
/// `secondaryParent` and, inside it, the current secondary's child when that
/// exists; returns that child, or null when nothing was shown.
engine::GameObject* ShowSecondaryArt(engine::Transform* secondaryParent);
/// Gives `image` a picture drawn uniformly from `sprites` (none: left as it is).
void DrawDefaultSecondary(ui::Image* image, const std::vector<content::SpriteRef>& sprites);
/// A tap on the primary or the current secondary brand: the click sound, then,
/// when the brand has an address, the address opened in the browser and one
/// "CampaignClick" with the matching medium.
void TapBrand(bool isPrimary, const char* mediumPrimary, const char* mediumSecondary);

} // namespace brand
