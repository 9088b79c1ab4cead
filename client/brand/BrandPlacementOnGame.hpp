#pragma once
// The sponsor art of a match, on the brand template "prfBrand_" + the game
// scene's name. When it starts it moves the current set's primary art under
// the match canvas (the object tagged "canvasActive") and advances the set's
// secondary rotation, kept in the shared sponsor table, to the next active
// secondary, whose art it switches on. The duel, rumble and leaderboard result
// screens report the match's exposure through SendAnalytic.
#include "platform/content/SpriteRef.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

class BrandPlacementOnGame : public engine::Component {
public:
    /// The shown secondary's picture, for the games that paint it into their
    /// world; empty when useMainSprite is off or no secondary was shown.
    content::SpriteRef mainSpriteBrand;
    /// One child per sponsor set, named by its brandID.
    engine::Handle<engine::Transform> primaryParent;
    /// One child per sponsor set, each with one child per secondary brand
    /// named by its objectAdsID (holding a sprite renderer).
    engine::Handle<engine::Transform> secondaryParent;
    bool useMainSprite = false;

    void Start() override;
    /// "BrandImpression" 1 and "BrandExposure" (real seconds since Start) for
    /// the primary brand, then for the current secondary when one is
    /// available; medium "GamePlay". Nothing before Start or without a set.
    void SendAnalytic();

private:
    void ShowPrimaryBrand();
    void ShowSecondaryBrand();

    float _exposeTime = 0.0f;  // real seconds since start-up when the art showed
};
