#pragma once
// The notification canvas "prfMenNotif_CanvasNotif" with its rows and the
// category buttons of the demo title ("info", "event", "hadiah"), the bell of
// the home tab, and the demo icons "notifIcon_0" to "notifIcon_3".
namespace content {
class ContentCatalog;
class TemplateCatalog;
} // namespace content
namespace engine {
class Transform;
}
class NotificationDisplayer;

inline constexpr const char* kNotificationCanvasKey = "prfMenNotif_CanvasNotif";

/// The bell with its hidden counter, under `parent`.
NotificationDisplayer* BuildNotificationBell(engine::Transform* parent);
void RegisterNotificationContent(content::TemplateCatalog& templates, content::ContentCatalog& assets);
