/*
 * Fills the all-games panel with one card for each scheduled event and handles the way back to the
 * home tab. Each time the panel is enabled it claims the shared back button, which other pages
 * also bind.
 */
#include "client/menu/event/MenuAllGeneralEventManager.hpp"

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/event/GeneralGameListDisplayer.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/GameObject.hpp"

void MenuAllGeneralEventManager::OnEnable() {
    if (MenuUIConnector* connector = MenuUIConnector::Instance.Get()) {
        engine::Handle<MenuAllGeneralEventManager> self(this);
        connector->SetButtonBack([self] {
            if (self) self->BtnAction_Back();
        });
    }
}

// Existing cards are not removed first, so this is meant to run once per panel.
void MenuAllGeneralEventManager::InitialEventList() {
    for (const std::string& id : DataCenter::eventScheduleZeltoV2.generalEventList) {
        auto event = DataCenter::eventDataList.find(id);
        // An id without event data counts as not exclusive. Its card is created but stays hidden,
        // because SetAttribut finds no event for it.
        const bool exclusive = event != DataCenter::eventDataList.end() && event->second.isEkslusifContent;
        engine::Transform* parent = exclusive ? contentEkslusifEventParent.Get() : contentGeneralEventParent.Get();
        if (!parent || !generalEventTemplate.IsValid()) continue;
        engine::GameObject* card = generalEventTemplate.Instantiate(parent);
        if (auto* displayer = card ? card->GetComponent<GeneralGameListDisplayer>() : nullptr) displayer->SetAttribut(id, true);
    }
    // Activation comes after the loop, so the panel appears with its cards already in place.
    gameObject()->SetActive(true);
}

void MenuAllGeneralEventManager::BtnAction_Back() {
    menu::Click();
    if (MenuUIConnector* connector = MenuUIConnector::Instance.Get(); connector && connector->CanvasMainMenuEvent)
        connector->CanvasMainMenuEvent->SetActive(true);
    gameObject()->SetActive(false);
}
