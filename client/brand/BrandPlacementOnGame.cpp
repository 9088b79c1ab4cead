/*
 * Places sponsor art for one match and reports how long it was there. Start stamps the clock,
 * moves the primary art to the match canvas, then steps the shared secondary rotation and shows
 * the result. SendAnalytic measures from that stamp and reads the same shared table, so it names
 * the secondary this match chose as long as nothing has advanced the rotation since.
 */
#include "client/brand/BrandPlacementOnGame.hpp"

#include "client/brand/BrandAnalytics.hpp"
#include "client/brand/BrandArt.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"
#include "platform/render/SpriteRenderer.hpp"

void BrandPlacementOnGame::Start() {
    _exposeTime = static_cast<float>(engine::Time::realtimeSinceStartup());
    if (!brand::CurrentContent()) return;
    ShowPrimaryBrand();
    if (DataCenter::newBrandPlacements.IsAvailableSecondaryBrand()) ShowSecondaryBrand();
}

void BrandPlacementOnGame::ShowPrimaryBrand() {
    engine::GameObject* art = brand::ChildNamed(primaryParent.Get(), brand::CurrentContent()->brandID);
    engine::GameObject* canvas = engine::GameObject::FindWithTag(CONSTANT_VARIABLE::TAG_CANVAS_ACTIVE);
    // Without the match canvas the primary art stays off.
    if (!art || !canvas) return;
    // The move happens while the art is still inactive. Afterwards it is no longer a child of
    // primaryParent, so looking it up there again finds nothing.
    art->transform()->SetParent(canvas->transform(), false);
    // As first sibling it is drawn before the canvas's other children, so the match interface lies
    // over it.
    art->transform()->SetAsFirstSibling();
    art->SetActive(true);
}

void BrandPlacementOnGame::ShowSecondaryBrand() {
    BrandPlacementContent* content = DataCenter::newBrandPlacements.currentBrandContent();
    const int n = static_cast<int>(content->secondaryBrand.size());
    // The rotation lives in the shared table: each match shows the next active
    // secondary after the order drawn at sign-in.
    for (int tries = 0; tries < n; ++tries) {
        // The second modulo keeps the index from going negative. With n = 3, index 2 moves to 0,
        // -1 moves to 0, and -5 gives -4 % 3 = -1, then 2. An empty list skips the loop, so there
        // is no division by zero.
        content->currentIndexSecondary = ((content->currentIndexSecondary + 1) % n + n) % n;
        // The step comes before the test, so a lone active secondary is found again after a full
        // turn of n tries.
        if (content->secondaryBrand[static_cast<size_t>(content->currentIndexSecondary)].statusActive) break;
    }
    engine::GameObject* art = brand::ShowSecondaryArt(secondaryParent.Get());
    if (!art || !useMainSprite) return;
    if (auto* renderer = art->GetComponentInChildren<render::SpriteRenderer>(true)) mainSpriteBrand = {renderer->sprite};
}

void BrandPlacementOnGame::SendAnalytic() {
    const BrandPlacementContent* content = brand::CurrentContent();
    // Before Start the stamp is 0, and the subtraction below would report the whole time since
    // start-up.
    if (!started() || !content) return;
    // The stamp is not moved, so another call would report one more impression and the full time
    // since Start again.
    const float seconds = static_cast<float>(engine::Time::realtimeSinceStartup()) - _exposeTime;
    const double exposure = brand::RoundExposure(seconds);
    using A = AnalyticEventModel;
    brand::SendImpressionAndExposure(A::EVNAME_BRAND_IMPRESS, A::EVNAME_BRAND_EXPOSE, content->primaryBrand.clientName,
                                     A::MEDIUM_GAMEPLAY, 1, exposure);
    if (const BrandPlacementUnit* secondary = brand::CurrentSecondary())
        brand::SendImpressionAndExposure(A::EVNAME_BRAND_IMPRESS, A::EVNAME_BRAND_EXPOSE, secondary->clientName,
                                         A::MEDIUM_GAMEPLAY, 1, exposure);
}
