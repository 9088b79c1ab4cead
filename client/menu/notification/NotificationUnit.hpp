#pragma once
// One row of the notification canvas: icon, title, message and how long ago
// the notification arrived, by the server clock.
#include <string>

#include "client/models/PushNotifData.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/DateTime.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Image;
class Text;
} // namespace ui

class NotificationUnit : public engine::Component {
public:
    engine::Handle<ui::Image> imgIcon;
    engine::Handle<ui::Text> txtTitle, txtMessage, txtTime;
    PushNotifData _notifData;

    /// Fills and shows the row, under `parent` when one is given.
    void SetNotif(const PushNotifData& data, engine::Transform* parent);
    void SetTime(const engine::DateTime& date);
    /// Moves the row under `parent`, into the pool, hidden.
    void EnqueueToPool(engine::Transform* parent);

    /// "{n} hari/jam/menit/detik yang lalu" for the largest non-zero part of `span`.
    static std::string FormatTimeAgo(const engine::TimeSpan& span);

private:
    void ShowIcon(const std::string& key);
};
