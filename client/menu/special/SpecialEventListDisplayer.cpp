/*
 * Loads one special event's artwork, shows the banner once it is there and opens the category page
 * on a click. SetAttribut starts the load, and its completion activates the object, which runs
 * OnEnable and activates the sponsor placement. The category page is kept in MenuUIConnector, so
 * banners share it and refill it on each opening. ReleaseAsset ends the banner's hold on the
 * artwork, called from the menu's release broadcast or from OnDestroy.
 */
#include "client/menu/special/SpecialEventListDisplayer.hpp"

#include "client/brand/BrandPlacementMenu.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuSceneV2Manager.hpp"
#include "client/menu/MenuTemplateLoader.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/special/MenuCategorySpecialEventManager.hpp"
#include "client/models/AddressLocationMenu.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Image.hpp"

void SpecialEventListDisplayer::Start() {
    engine::Handle<SpecialEventListDisplayer> self(this);
    _releaseHandle = MenuSceneV2Manager::DReleaseReferenceMenu.Add([self] {
        if (self) self->ReleaseAsset();
    });
}

void SpecialEventListDisplayer::OnEnable() {
    if (BrandPlacementMenu* placement = _brandPlacement.Get(); placement && placement->IsInitialize)
        placement->ActivateBrandMenu(_eventData.brandPlacementIndex);
}

void SpecialEventListDisplayer::OnDestroy() { ReleaseAsset(); }

void SpecialEventListDisplayer::SetAttribut(EventSpecialStructureData eventData) {
    if (!_brandPlacement) _brandPlacement = gameObject()->GetComponent<BrandPlacementMenu>();
    // Comes before the load, because the load's completion activates the object and OnEnable skips
    // a placement that is not initialised.
    if (BrandPlacementMenu* placement = _brandPlacement.Get()) placement->InitialBrandMenu(1);
    _eventData = std::move(eventData);
    _load = content::ContentCatalog::Main().LoadAssetAsync<SpecialEventAssetContent>(_eventData.specialEventID);
    engine::Handle<SpecialEventListDisplayer> self(this);
    _load->OnCompleted([self](engine::AsyncOperation& op) {
        // A failed load, a destroyed banner or a load released in the meantime ends here, and the
        // banner is not shown.
        if (op.Status() != engine::AsyncStatus::Succeeded || !self || !self->_load || !self->_load->Result()) return;
        self->_eventContent = self->_load->Result();
        if (self->iconSpecialEvent) self->iconSpecialEvent->sprite = self->_eventContent->iconEventList.key;
        self->gameObject()->SetActive(true);
    });
}

void SpecialEventListDisplayer::ReleaseAsset() {
    // After a reset of the catalogue (a new run) there is nothing left to give back.
    if (_load && content::ContentCatalog::Main().LiveLoadCount(_eventData.specialEventID) > 0)
        content::ContentCatalog::Main().Release(_load);
    // Cleared along with the broadcast handle below, so a second call, such as OnDestroy after the
    // broadcast, finds nothing to release.
    _load.reset();
    _eventContent.reset();
    if (_releaseHandle) MenuSceneV2Manager::DReleaseReferenceMenu.Remove(_releaseHandle);
    _releaseHandle = 0;
}

void SpecialEventListDisplayer::BtnAction_OpenCategorySpecialEvent() {
    menu::Click();
    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    if (!connector) return;
    if (connector->CanvasCategorySpecialEvent) {
        OpenCategory(connector->CanvasCategorySpecialEvent.Get());
        return;
    }
    if (!_isDoneInstantiate) return;
    engine::Handle<MenuUIConnector> holder(connector);
    MenuTemplateLoader::CreateGuarded(AddressLocationMenu::locPrefabSubSpecialEvent, connector->canvasRootParent.Get(), this,
                                      &SpecialEventListDisplayer::_isDoneInstantiate,
                                      [holder](SpecialEventListDisplayer& banner, engine::GameObject* page) {
                                          // Stored before opening, so the next click takes the
                                          // branch that reuses the page. The connector is held by
                                          // Handle because it may be gone when the page arrives.
                                          if (MenuUIConnector* live = holder.Get()) live->CanvasCategorySpecialEvent = page;
                                          banner.OpenCategory(page);
                                      });
}

void SpecialEventListDisplayer::OpenCategory(engine::GameObject* page) {
    auto* category = page ? page->GetComponent<MenuCategorySpecialEventManager>() : nullptr;
    if (!category) return;
    // Has to precede SetEventType, which activates the page's sponsor from
    // newBrandPlacements.currentIndexBrand.
    DataCenter::newBrandPlacements.SetCurrentBrandContent(_eventData.brandPlacementIndex);
    category->SetEventType(_eventContent ? _eventContent->bannerEventCategory : content::SpriteRef{}, _eventData.eventTypeGroup);
    if (MenuUIConnector* connector = MenuUIConnector::Instance.Get(); connector && connector->CanvasMainMenuEvent)
        connector->CanvasMainMenuEvent->SetActive(false);
}
