/*
 * Showing art means turning ids from the shared sponsor table into object names: the current set
 * gives a brandID or objectAdsID, ChildNamed finds the direct child of that name, and the Show
 * functions activate it. Nothing here switches art off, so a template must start with its art
 * inactive. A missing set, parent or child ends the lookup with null and no message. TapBrand
 * looks up the current set again, so a tap follows the table as it stands at that moment.
 */
#include "client/brand/BrandArt.hpp"

#include "client/brand/BrandAnalytics.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/models/DataCenter.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"
#include "platform/ui/Image.hpp"

namespace brand {

engine::GameObject* ChildNamed(engine::Transform* parent, const std::string& name) {
    if (!parent || name.empty()) return nullptr;
    engine::Transform* child = parent->Find(name);
    // Find walks a path; a name from title data is one level only.
    return child && child->parent() == parent ? child->gameObject() : nullptr;
}

engine::GameObject* ShowPrimaryArt(engine::Transform* primaryParent) {
    const BrandPlacementContent* content = CurrentContent();
    if (!content) return nullptr;
    engine::GameObject* art = ChildNamed(primaryParent, content->brandID);
    if (art) art->SetActive(true);
    return art;
}

engine::GameObject* ShowSecondaryArt(engine::Transform* secondaryParent) {
    const BrandPlacementUnit* secondary = CurrentSecondary();
    if (!secondary) return nullptr;
    // A current secondary is taken to imply a current set, so the set is not tested again.
    engine::GameObject* set = ChildNamed(secondaryParent, CurrentContent()->brandID);
    if (!set) return nullptr;
    engine::GameObject* art = ChildNamed(set->transform(), secondary->objectAdsID);
    if (!art) return nullptr;
    // Both levels start inactive and both must be on for the art to show. Waiting until the art is
    // found keeps an empty group from being switched on.
    set->SetActive(true);
    art->SetActive(true);
    return art;
}

void DrawDefaultSecondary(ui::Image* image, const std::vector<content::SpriteRef>& sprites) {
    if (!image || sprites.empty()) return;
    // The index relies on Range leaving out its upper bound: three sprites must give 0, 1 or 2.
    image->sprite = sprites[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(sprites.size())))].key;
}

void TapBrand(bool isPrimary, const char* mediumPrimary, const char* mediumSecondary) {
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->PlayDefaultClickButton();
    const BrandPlacementContent* content = CurrentContent();
    if (!content) return;
    const BrandPlacementUnit* unit = isPrimary ? &content->primaryBrand : CurrentSecondary();
    // Leaving here also skips the click event, so a brand without an address makes the sound but
    // reports nothing.
    if (!unit || unit->clientURL.empty()) return;
    // The browser layer refuses anything but http and https.
    engine::Application::OpenURL(unit->clientURL);
    AnalyticEventModel::SendBrandAnalyticFirebase(AnalyticEventModel::EVNAME_CAMP_CLICK, unit->clientName,
                                                  isPrimary ? mediumPrimary : mediumSecondary, 1);
}

} // namespace brand
