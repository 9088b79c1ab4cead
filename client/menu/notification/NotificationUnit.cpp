/*
 * Shows one notification in a reusable row: texts, age and icon. The manager fills a row with
 * SetNotif and parks it with EnqueueToPool, so the same row shows different notifications over
 * time. Icons come from the manager's cache or from an asynchronous load that may finish after the
 * row has moved on.
 */
#include "client/menu/notification/NotificationUnit.hpp"

#include <fmt/format.h>

#include "client/menu/notification/NotificationManager.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

void NotificationUnit::SetNotif(const PushNotifData& data, engine::Transform* parent) {
    // Must come before ShowIcon, whose load callback compares this data's icon id with the key it
    // loaded.
    _notifData = data;
    if (txtTitle) txtTitle->SetText(data.title);
    if (txtMessage) txtMessage->SetText(data.message);
    SetTime(TemporaryData::Timestamp2Date(data.customData.timeStamp));
    ShowIcon(NotificationManager::GetIconNotifId(data.customData.iconId));
    if (parent) transform()->SetParent(parent, false);
    gameObject()->SetActive(true);
}

void NotificationUnit::ShowIcon(const std::string& key) {
    if (const content::SpriteRef* cached = NotificationManager::CachedIcon(key)) {
        if (imgIcon) imgIcon->sprite = cached->key;
        return;
    }
    auto load = content::ContentCatalog::Main().LoadAssetAsync<content::SpriteRef>(key);
    engine::Handle<NotificationUnit> self(this);
    load->OnCompleted([self, key](engine::AsyncOperation& op) {
        // A failed load leaves no cache entry, so the next row that needs this icon tries again.
        if (op.Status() != engine::AsyncStatus::Succeeded) return;
        // Gets the shared handle back from the operation itself. Capturing `load` in its own
        // callback would make the operation keep itself alive.
        auto handle = std::static_pointer_cast<content::AssetHandle<content::SpriteRef>::element_type>(op.shared_from_this());
        auto& cache = NotificationManager::assetIconNotif;
        // Two rows asked for the same icon: the first load is kept, the other given back.
        if (!cache.emplace(key, handle).second) content::ContentCatalog::Main().Release(handle);
        const content::SpriteRef* sprite = NotificationManager::CachedIcon(key);
        // A row reused for another notification meanwhile keeps that one's icon.
        if (self && self->imgIcon && sprite && NotificationManager::GetIconNotifId(self->_notifData.customData.iconId) == key)
            self->imgIcon->sprite = sprite->key;
    });
}

std::string NotificationUnit::FormatTimeAgo(const engine::TimeSpan& span) {
    // Names only the largest unit that isn't zero and drops the rest: 1 day and 5 hours gives "1
    // hari yang lalu". A negative span, from a date ahead of the server time, falls through to "0
    // detik yang lalu".
    if (span.Days() > 0) return fmt::format("{0} hari yang lalu", span.Days());
    if (span.Hours() > 0) return fmt::format("{0} jam yang lalu", span.Hours());
    if (span.Minutes() > 0) return fmt::format("{0} menit yang lalu", span.Minutes());
    if (span.Seconds() > 0) return fmt::format("{0} detik yang lalu", span.Seconds());
    return "0 detik yang lalu";
}

void NotificationUnit::SetTime(const engine::DateTime& date) {
    // The age is measured against the server's time, so a wrong device clock doesn't change it.
    if (txtTime) txtTime->SetText(FormatTimeAgo(DataCenter::serverTime - date));
}

void NotificationUnit::EnqueueToPool(engine::Transform* parent) {
    if (parent) transform()->SetParent(parent, false);
    NotificationManager::poolNotifUnit.push(engine::Handle<NotificationUnit>(this));
    gameObject()->SetActive(false);
}
