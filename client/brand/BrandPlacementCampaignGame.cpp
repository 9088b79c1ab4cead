/*
 * Measures how often and how long a sponsor strip is shown and turns the totals into analytics
 * events on request. OnEnable and Update gather the count and the seconds, while Start picks the
 * art once. InitialCampaign has to run before SendAnalytic or a tap, or the events carry the
 * medium "NONE". Sending does not clear the totals, so a second call reports the earlier figures
 * again plus whatever was added since.
 */
#include "client/brand/BrandPlacementCampaignGame.hpp"

#include "client/brand/BrandAnalytics.hpp"
#include "client/brand/BrandArt.hpp"
#include "client/models/DataCenter.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "platform/engine/Time.hpp"
#include "platform/ui/Image.hpp"

void BrandPlacementCampaignGame::Start() {
    // The art is fixed here, whereas SendAnalytic and taps read the current set when they run.
    brand::ShowPrimaryArt(brandPrimary.Get());
    brand::ShowSecondaryArt(brandSecondary.Get());
    brand::DrawDefaultSecondary(imgDefaultSecondary.Get(), spritesDefault);
}

void BrandPlacementCampaignGame::OnEnable() { _impressionCount += 1; }

void BrandPlacementCampaignGame::Update() { _exposeTime += engine::Time::unscaledDeltaTime(); }

void BrandPlacementCampaignGame::InitialCampaign(CAMPAIGN_GAME_PLACEMENT placement) {
    using A = AnalyticEventModel;
    switch (placement) {
    case CAMPAIGN_GAME_PLACEMENT::PAUSE:
        _mediumPrimary = A::MEDIUM_CAMP_PAUSE_PRIM;
        _mediumSecondary = A::MEDIUM_CAMP_PAUSE_SEC;
        break;
    case CAMPAIGN_GAME_PLACEMENT::SCORE:
        _mediumPrimary = A::MEDIUM_CAMP_SCORE_PRIM;
        _mediumSecondary = A::MEDIUM_CAMP_SCORE_SEC;
        break;
    }
}

void BrandPlacementCampaignGame::SendAnalytic() {
    const BrandPlacementContent* content = brand::CurrentContent();
    if (!content) return;
    const double seconds = brand::RoundExposure(_exposeTime);
    // The rounded value is kept, so later frames add to the figure that was reported.
    _exposeTime = static_cast<float>(seconds);
    using A = AnalyticEventModel;
    brand::SendImpressionAndExposure(A::EVNAME_CAMP_IMPRESS, A::EVNAME_CAMP_EXPOSE, content->primaryBrand.clientName,
                                     _mediumPrimary, _impressionCount, seconds);
    // Both brands share the strip, so the secondary is reported with the primary's count and
    // seconds.
    if (const BrandPlacementUnit* secondary = brand::CurrentSecondary())
        brand::SendImpressionAndExposure(A::EVNAME_CAMP_IMPRESS, A::EVNAME_CAMP_EXPOSE, secondary->clientName,
                                         _mediumSecondary, _impressionCount, seconds);
}

void BrandPlacementCampaignGame::BtnAction_TapAds(bool isPrimary) {
    brand::TapBrand(isPrimary, _mediumPrimary.c_str(), _mediumSecondary.c_str());
}
