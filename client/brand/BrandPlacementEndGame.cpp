/*
 * Runs a sponsor pop-up from display to release. Awake prepares the canvas and art, Start launches
 * a countdown that swaps the waiting text for the close button, and Update adds up the time on
 * screen. The report is sent from BtnAction_Tutup alone, so a pop-up removed in another way
 * reports nothing.
 */
#include "client/brand/BrandPlacementEndGame.hpp"

#include <string>

#include "client/brand/BrandAnalytics.hpp"
#include "client/brand/BrandArt.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/models/DataCenter.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/Time.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

void BrandPlacementEndGame::Awake() {
    // The canvas is looked up on this same object; without one the camera binding is skipped and
    // the art is still shown.
    if (auto* canvas = GetComponent<ui::Canvas>()) {
        canvas->worldCamera = engine::Camera::main();
        canvas->planeDistance = kPlaneDistance;
    }
    brand::ShowPrimaryArt(primaryParent.Get());
    brand::ShowSecondaryArt(secondaryParent.Get());
    brand::DrawDefaultSecondary(imgDefaultSecondary.Get(), spritesDefault);
}

void BrandPlacementEndGame::Start() { StartCoroutine(EnumCloseCountdown()); }

void BrandPlacementEndGame::Update() { _exposeTime += engine::Time::unscaledDeltaTime(); }

engine::Routine BrandPlacementEndGame::EnumCloseCountdown() {
    // The wait time is read once, as the loop begins. A value of 3 shows 3, 2 and 1 for a second
    // apiece before the button appears; zero or less shows the button at once.
    for (int n = DataCenter::newBrandPlacements.campaignWaitTime; n > 0; --n) {
        if (txtWait) txtWait->SetText("Dapat ditutup dalam " + std::to_string(n) + " detik");
        co_await engine::WaitForSecondsRealtime(1.0f);
    }
    if (txtWait) txtWait->gameObject()->SetActive(false);
    if (objTutup) objTutup->SetActive(true);
}

void BrandPlacementEndGame::BtnAction_Tutup() {
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->PlayDefaultClickButton();
    const double seconds = brand::RoundExposure(_exposeTime);
    _exposeTime = static_cast<float>(seconds);
    using A = AnalyticEventModel;
    // Without a current set nothing is reported, but the pop-up still closes below.
    if (const BrandPlacementContent* content = brand::CurrentContent()) {
        brand::SendImpressionAndExposure(A::EVNAME_CAMP_IMPRESS, A::EVNAME_CAMP_EXPOSE, content->primaryBrand.clientName,
                                         A::MEDIUM_CAMP_POPUP_PRIM, 1, seconds);
        if (const BrandPlacementUnit* secondary = brand::CurrentSecondary())
            brand::SendImpressionAndExposure(A::EVNAME_CAMP_IMPRESS, A::EVNAME_CAMP_EXPOSE, secondary->clientName,
                                             A::MEDIUM_CAMP_POPUP_SEC, 1, seconds);
    }
    gameObject()->SetActive(false);
    // Releasing comes last because it gives up the object that owns this component; no member
    // should be touched after it.
    content::TemplateCatalog::Main().ReleaseInstance(gameObject());
}

void BrandPlacementEndGame::BtnAction_TapAds(bool isPrimary) {
    brand::TapBrand(isPrimary, AnalyticEventModel::MEDIUM_CAMP_POPUP_PRIM, AnalyticEventModel::MEDIUM_CAMP_POPUP_SEC);
}
