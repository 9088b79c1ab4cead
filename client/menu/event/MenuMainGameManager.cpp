#include "client/menu/event/MenuMainGameManager.hpp"

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuTemplateLoader.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/event/GameGoldenHandler.hpp"
#include "client/menu/event/GeneralGameListDisplayer.hpp"
#include "client/menu/event/MenuAllGeneralEventManager.hpp"
#include "client/models/AddressLocationMenu.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/GameObject.hpp"

namespace {
constexpr const char* kOpenAllGames = "BtnAction_AllGeneralGame";
}

MenuMainGameManager::MenuMainGameManager() { DefineInvokable(kOpenAllGames, [this] { BtnAction_AllGeneralGame(); }); }

// The card order changes on every visit.
void MenuMainGameManager::Awake() { DataCenter::eventScheduleZeltoV2.ShuffleEvent(); }

void MenuMainGameManager::OnEnable() {
    if (MenuUIConnector* connector = MenuUIConnector::Instance.Get()) connector->SetLastTabFooter(TAB_MENU::HOME);
    if (!DataCenter::newBrandPlacements.brandList.empty()) DataCenter::newBrandPlacements.SetCurrentBrandContent(0);
}

void MenuMainGameManager::Start() {
    const auto& events = DataCenter::eventScheduleZeltoV2.generalEventList;
    if (contentGeneralEventParent && generalEventTemplate.IsValid()) {
        for (const std::string& id : events) {
            engine::GameObject* card = generalEventTemplate.Instantiate(contentGeneralEventParent.Get());
            if (auto* displayer = card ? card->GetComponent<GeneralGameListDisplayer>() : nullptr)
                displayer->SetAttribut(id, false);
        }
    }
    if (generalEventArrow) generalEventArrow->SetContent(static_cast<int>(events.size()));
    if (directOpenGameAll) {
        directOpenGameAll = false;
        Invoke(kOpenAllGames, 0.1f);
    }
}

void MenuMainGameManager::BtnAction_AllGeneralGame() {
    menu::Click();
    gameObject()->SetActive(false);
    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    if (!connector) return;
    if (connector->CanvasAllGeneralEvent) {
        connector->CanvasAllGeneralEvent->SetActive(true);
        return;
    }
    if (!_isDoneInstantiate) return;
    engine::Handle<MenuUIConnector> holder(connector);
    MenuTemplateLoader::CreateGuarded(
        AddressLocationMenu::locPrefabAllGeneralEvent, connector->canvasRootParent.Get(), this,
        &MenuMainGameManager::_isDoneInstantiate,
        [holder](MenuMainGameManager&, engine::GameObject* panel) {
            if (MenuUIConnector* live = holder.Get()) live->CanvasAllGeneralEvent = panel;
            if (auto* manager = panel->GetComponent<MenuAllGeneralEventManager>()) manager->InitialEventList();
        },
        // Without the panel the home tab comes back.
        [](MenuMainGameManager& home) { home.gameObject()->SetActive(true); });
}
