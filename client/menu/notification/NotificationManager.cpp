/*
 * Fills the notification canvas whenever it is enabled and empties it again on the way out.
 * OnEnable sends the shown rows to the pool, lists the stored notifications and then switches on
 * the category buttons. That order matters, because listing only adds rows and also collects the
 * categories the buttons depend on. The pool and the icon cache are static and outlive a single
 * canvas, so Awake resets both.
 */
#include "client/menu/notification/NotificationManager.hpp"

#include <vector>

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuSceneV2Manager.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/notification/NotificationUnit.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/GameObject.hpp"

void NotificationManager::Awake() {
    _categories.clear();
    // Start has not subscribed yet at this point, so this only gives back icons left by an earlier
    // canvas.
    ReleaseAsset();
    poolNotifUnit = {};
}

void NotificationManager::Start() {
    engine::Handle<NotificationManager> self(this);
    _releaseHandle = MenuSceneV2Manager::DReleaseReferenceMenu.Add([self] {
        if (self) self->ReleaseAsset();
    });
}

void NotificationManager::OnEnable() {
    _categories.clear();
    if (MenuUIConnector* connector = MenuUIConnector::Instance.Get()) {
        engine::Handle<NotificationManager> self(this);
        connector->SetButtonBack([self] {
            if (self) self->BtnAction_Back();
        });
    }
    DisableAllNotif();
    ShowAllNotif("");
    SetButtonCategory();
}

// Leaves the broadcast but keeps the cached icons, which are static and are given back by
// ReleaseAsset.
void NotificationManager::OnDestroy() {
    if (_releaseHandle) MenuSceneV2Manager::DReleaseReferenceMenu.Remove(_releaseHandle);
    _releaseHandle = 0;
}

void NotificationManager::DisableAllNotif() {
    engine::Transform* rows = rowParent.Get();
    if (!rows) return;
    // Rows are collected first because EnqueueToPool moves each one out of this parent and shifts
    // the rest down. Moving them inside the first loop would skip every second row: of three, the
    // middle one would stay.
    std::vector<engine::Handle<NotificationUnit>> shown;
    for (int i = 0; i < rows->childCount(); ++i)
        if (auto* row = rows->GetChild(i)->gameObject()->GetComponent<NotificationUnit>()) shown.emplace_back(row);
    for (const auto& row : shown)
        if (row) row->EnqueueToPool(poolParent.Get());
}

NotificationUnit* NotificationManager::TakeRow() {
    // Handles of destroyed rows are dropped until a live one turns up. With none left a new row is
    // made, and null is returned if the template can't provide one.
    while (!poolNotifUnit.empty()) {
        engine::Handle<NotificationUnit> row = poolNotifUnit.front();
        poolNotifUnit.pop();
        if (row) return row.Get();
    }
    engine::GameObject* created = rowTemplate.IsValid() ? rowTemplate.Instantiate(rowParent.Get()) : nullptr;
    return created ? created->GetComponent<NotificationUnit>() : nullptr;
}

void NotificationManager::ShowAllNotif(const std::string& category) {
    const std::vector<PushNotifData>& list = DataCenter::playerInfo.notificationData;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (!category.empty() && category != it->customData.category) continue;
        _categories.insert(it->customData.category);
        if (NotificationUnit* row = TakeRow()) row->SetNotif(*it, rowParent.Get());
    }
}

void NotificationManager::SetButtonCategory() {
    engine::Transform* buttons = categoryParent.Get();
    if (!buttons) return;
    for (int i = 1; i < buttons->childCount(); ++i) buttons->GetChild(i)->gameObject()->SetActive(false);
    // Buttons are matched by object name. A category without a button of that name gets none, and
    // its rows appear under "all".
    for (const std::string& category : _categories)
        for (int i = 1; i < buttons->childCount(); ++i)
            if (buttons->GetChild(i)->gameObject()->name == category) buttons->GetChild(i)->gameObject()->SetActive(true);
}

// The buttons stay as OnEnable set them, so choosing one category doesn't hide the way to the
// others.
void NotificationManager::BtnAction_Group(const std::string& category) {
    menu::Click();
    DisableAllNotif();
    ShowAllNotif(category);
}

void NotificationManager::BtnAction_Clear() {
    menu::Click();
    // Empties the stored list itself, not just the view, so these rows don't return when the
    // canvas is opened again.
    DataCenter::playerInfo.notificationData.clear();
    DisableAllNotif();
}

void NotificationManager::BtnAction_Back() {
    menu::Click();
    if (MenuUIConnector* connector = MenuUIConnector::Instance.Get(); connector && connector->CanvasMainMenuEvent)
        connector->CanvasMainMenuEvent->SetActive(true);
    DisableAllNotif();
    // The canvas is hidden rather than released, so the bell can show it again, which runs
    // OnEnable and lists afresh.
    gameObject()->SetActive(false);
}

void NotificationManager::ReleaseAsset() {
    for (auto& [key, load] : assetIconNotif)
        // After a reset of the catalogue (a new run) there is nothing left to give back.
        if (load && content::ContentCatalog::Main().LiveLoadCount(key) > 0) content::ContentCatalog::Main().Release(load);
    assetIconNotif.clear();
    if (_releaseHandle) MenuSceneV2Manager::DReleaseReferenceMenu.Remove(_releaseHandle);
    _releaseHandle = 0;
}

std::string NotificationManager::GetIconNotifId(int iconId) { return NOTIF_ICON_PREFIX + std::to_string(iconId); }

const content::SpriteRef* NotificationManager::CachedIcon(const std::string& key) {
    auto it = assetIconNotif.find(key);
    return it != assetIconNotif.end() && it->second ? it->second->Result().get() : nullptr;
}
