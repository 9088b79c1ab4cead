#pragma once
// The notification canvas: one row per stored notification, newest first,
// a button per category present, and a clear button. Rows go back to a
// queue and are reused; each icon loads once per key into a cache kept until
// the menu's release broadcast. Both are run-wide and hold handles, so a row
// or a load that went with an earlier menu visit is never handed out again.
#include <map>
#include <queue>
#include <set>
#include <string>

#include "client/models/VoidDelegateNoparam.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/content/SpriteRef.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

class NotificationUnit;

class NotificationManager : public engine::Component {
public:
    static constexpr const char* NOTIF_ICON_PREFIX = "notifIcon_";

    /// Icon key -> its load (the sprite is the load's result).
    static inline std::map<std::string, content::AssetHandle<content::SpriteRef>, std::less<>> assetIconNotif;
    static inline std::queue<engine::Handle<NotificationUnit>> poolNotifUnit;

    engine::Prefab rowTemplate;
    engine::Handle<engine::Transform> rowParent, poolParent;
    /// Child 0 is the "all" button; every other child is named by its category.
    engine::Handle<engine::Transform> categoryParent;
    std::set<std::string> _categories;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void DisableAllNotif();
    /// The notifications of `category`, or all of them when it is empty.
    void ShowAllNotif(const std::string& category);
    void SetButtonCategory();
    void BtnAction_Back();
    void BtnAction_Group(const std::string& category);
    void BtnAction_Clear();
    /// Gives every cached icon back and leaves the release broadcast.
    void ReleaseAsset();

    static std::string GetIconNotifId(int iconId);
    /// The cached sprite of `key`; null while it is not loaded.
    static const content::SpriteRef* CachedIcon(const std::string& key);

private:
    NotificationUnit* TakeRow();

    VoidDelegateNoparam::Handle _releaseHandle = 0;
};
