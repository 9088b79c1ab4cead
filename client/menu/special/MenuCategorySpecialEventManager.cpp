/*
 * Fills the category page of one special event and moves between it and the main event menu.
 * SpecialEventListDisplayer calls SetEventType, which sets the banner, finds or creates a child
 * per group and activates the page last; that activation brings OnEnable, which takes over the
 * shared back button. Back hides the page with its groups and shows the main menu again.
 */
#include "client/menu/special/MenuCategorySpecialEventManager.hpp"

#include "client/brand/BrandPlacementMenu.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/special/SpecialEventTypeDisplayer.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Image.hpp"

void MenuCategorySpecialEventManager::OnEnable() {
    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    if (!connector) return;
    if (connector->imgPanelUpCurrency) connector->imgPanelUpCurrency->SetEnabled(false);
    // The connector keeps this callback after OnEnable returns, so it holds a Handle and a click
    // after the page is destroyed does nothing.
    engine::Handle<MenuCategorySpecialEventManager> self(this);
    connector->SetButtonBack([self] {
        if (self) self->BtnAction_Back();
    });
}

void MenuCategorySpecialEventManager::SetEventType(const content::SpriteRef& banner,
                                                   const std::vector<EventSpecialTypeGroup>& groups) {
    _subEventType = groups;
    if (bannerEvent) {
        bannerEvent->sprite = banner.key;
        bannerEvent->gameObject()->SetActive(true);
    }
    if (engine::Transform* parent = eventTypeParent.Get()) {
        for (const EventSpecialTypeGroup& group : _subEventType) {
            // The lookup is by name, so a group's object has to carry its groupID as its name to
            // be found again on a later visit.
            engine::Transform* child = parent->Find(group.groupID);
            if (!child && groupTemplate.IsValid()) {
                engine::GameObject* created = groupTemplate.Instantiate(parent);
                if (auto* displayer = created ? created->GetComponent<SpecialEventTypeDisplayer>() : nullptr)
                    displayer->SetAttributEvent(group);
                child = created ? created->transform() : nullptr;
            }
            if (child) child->gameObject()->SetActive(true);
        }
    }
    if (BrandPlacementMenu* placement = brandPlacement.Get()) {
        // InitialBrandMenu is called just while the placement is not initialised. The brand index
        // has to be chosen before SetEventType, as OpenCategory does.
        if (!placement->IsInitialize)
            placement->InitialBrandMenu(static_cast<int>(DataCenter::eventScheduleZeltoV2.specialEventContent.size()));
        placement->ActivateBrandMenu(DataCenter::newBrandPlacements.currentIndexBrand);
    }
    gameObject()->SetActive(true);
}

void MenuCategorySpecialEventManager::BtnAction_Back() {
    menu::Click();
    gameObject()->SetActive(false);
    if (MenuUIConnector* connector = MenuUIConnector::Instance.Get(); connector && connector->CanvasMainMenuEvent)
        connector->CanvasMainMenuEvent->SetActive(true);
    // SetEventType switches groups on but none off, so they are all hidden here; otherwise the
    // next event would also show this one's groups.
    if (engine::Transform* parent = eventTypeParent.Get())
        for (int i = 0; i < parent->childCount(); ++i) parent->GetChild(i)->gameObject()->SetActive(false);
}

void MenuCategorySpecialEventManager::BtnAction_DetailInfo() {
    menu::Click();
    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    if (connector && infoTemplate.IsValid()) infoTemplate.Instantiate(connector->canvasRootParent.Get());
}
