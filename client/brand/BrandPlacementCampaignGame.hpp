#pragma once
// The sponsor strip of a pause or score panel (template "prfBrand_campGameUI"):
// the current set's primary art and the secondary that the last match showed,
// over a default picture. It counts one impression each time it is enabled
// and its exposure in real time (a paused match still shows it). Nothing
// opens it yet; the panel that does calls InitialCampaign for its mediums and
// SendAnalytic when it closes.
#include <string>
#include <vector>

#include "platform/content/SpriteRef.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Image;
}

/// Where a campaign strip sits; names its analytics mediums.
enum class CAMPAIGN_GAME_PLACEMENT { PAUSE = 0, SCORE = 1 };

class BrandPlacementCampaignGame : public engine::Component {
public:
    // Set in the template.
    engine::Handle<engine::Transform> brandPrimary;
    engine::Handle<engine::Transform> brandSecondary;
    engine::Handle<ui::Image> imgDefaultSecondary;
    std::vector<content::SpriteRef> spritesDefault;

    void Start() override;
    void OnEnable() override;
    void Update() override;

    /// PAUSE: "CampaignPausePrimary" / "CampaignPauseSec"; SCORE:
    /// "CampaignScorePrimary" / "CampaignScoreSec"; other values change nothing.
    void InitialCampaign(CAMPAIGN_GAME_PLACEMENT placement);
    /// "CampaignImpression" (the impressions) and "CampaignExposure" (the
    /// rounded real seconds) for the primary, then for the current secondary
    /// when one is available.
    void SendAnalytic();
    /// A tap on the primary (true) or secondary art.
    void BtnAction_TapAds(bool isPrimary);

    int impressionCount() const { return _impressionCount; }
    const std::string& mediumPrimary() const { return _mediumPrimary; }
    const std::string& mediumSecondary() const { return _mediumSecondary; }

private:
    float _exposeTime = 0.0f;  // real seconds
    int _impressionCount = 0;
    std::string _mediumPrimary = "NONE";
    std::string _mediumSecondary = "NONE";
};
