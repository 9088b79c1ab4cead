#pragma once
// The end-of-game sponsor pop-up (templates "prfBrand_popupAdsVerti" and
// "prfBrand_popupAdsHori"): the current set's primary art and the secondary
// the last match showed, over a default picture, with a close button that
// appears after the title's campaignWaitTime seconds of real time. Closing
// reports one impression and the real-time exposure, and releases the pop-up.
// Nothing opens it yet.
#include <vector>

#include "platform/content/SpriteRef.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"

namespace ui {
class Image;
class Text;
}

class BrandPlacementEndGame : public engine::Component {
public:
    static constexpr float kPlaneDistance = 10.0f;

    // Set in the template.
    engine::Handle<ui::Text> txtWait;
    /// The close button.
    engine::Handle<engine::GameObject> objTutup;
    engine::Handle<engine::Transform> primaryParent;
    engine::Handle<engine::Transform> secondaryParent;
    engine::Handle<ui::Image> imgDefaultSecondary;
    std::vector<content::SpriteRef> spritesDefault;

    /// Binds the pop-up's canvas to the main camera and shows the art.
    void Awake() override;
    /// Runs the close countdown.
    void Start() override;
    void Update() override;

    /// Reports ("CampaignPopupPrimary", "CampaignPopupSec"), hides the pop-up
    /// and gives its instance back to the content catalogue.
    void BtnAction_Tutup();
    void BtnAction_TapAds(bool isPrimary);

private:
    engine::Routine EnumCloseCountdown();

    float _exposeTime = 0.0f;  // real seconds
};
