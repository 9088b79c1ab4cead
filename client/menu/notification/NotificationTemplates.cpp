/*
 * Builds the notification canvas, its row and the home tab's bell in code, and fills the
 * references that their components work with. The canvas template carries the row as a prefab
 * inside its manager, which instantiates it when the pool runs dry. RegisterNotificationContent
 * makes the canvas and the icons available by key and therefore has to run before either is
 * loaded.
 */
#include "client/menu/notification/NotificationTemplates.hpp"

#include <string>

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuWidgets.hpp"
#include "client/menu/notification/NotificationManager.hpp"
#include "client/menu/notification/NotificationUnit.hpp"
#include "client/models/NotificationDisplayer.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/LayoutElement.hpp"
#include "platform/ui/RectTransform.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using ui::RectSpec;

// Each entry serves as the button's object name and as the filter it passes on, so it must equal
// the category string in the notification data. The labels below are matched by index, and both
// arrays need the same length.
constexpr const char* kCategories[] = {"info", "event", "hadiah"};
constexpr const char* kCategoryLabels[] = {"Info", "Event", "Hadiah"};

engine::Prefab RowTemplate() {
    return engine::Prefab("NotificationUnit", [](Transform* parent) {
        ui::Image* row = ui::CreateImage("NotificationUnit", parent, {.sizeDelta = {680, 150}}, {.color = Color::white()});
        auto* layout = row->gameObject()->AddComponent<ui::LayoutElement>();
        // The preferred size repeats the image's own size, so a layout that arranges the rows
        // keeps them at 680 by 150.
        layout->preferredHeight = 150;
        layout->preferredWidth = 680;
        auto* unit = row->gameObject()->AddComponent<NotificationUnit>();
        Transform* r = row->transform();
        unit->imgIcon = ui::CreateImage("ImgIcon", r, {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .anchoredPosition = {75, 0},
                                                       .sizeDelta = {110, 110}},
                                        {.color = menu::kGold, .raycastTarget = false});
        // Anchor and pivot are at the left middle, so `x` is the text's left edge. The icon covers
        // 20 to 130, the title 150 to 530 and the time 530 to 670, all within the row's 680. A
        // wider title would run into the time.
        const auto text = [r](const char* name, float y, float size, ui::TextAlignment alignment, float x = 150, float width = 380) {
            return ui::CreateText(name, r, {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pivot = {0, 0.5f},
                                            .anchoredPosition = {x, y}, .sizeDelta = {width, 50}},
                                  {.fontSize = size, .alignment = alignment, .color = menu::kInk});
        };
        unit->txtTitle = text("TxtTitle", 35, 30, ui::TextAlignment::Left);
        unit->txtMessage = text("TxtMessage", -25, 24, ui::TextAlignment::Left, 150, 510);
        unit->txtTime = text("TxtTime", 35, 20, ui::TextAlignment::Right, 530, 140);
        // A new row stays hidden until SetNotif has filled it and switches it on.
        row->gameObject()->SetActive(false);
        return row->gameObject();
    });
}

engine::Prefab CanvasTemplate() {
    return engine::Prefab(kNotificationCanvasKey, [](Transform* parent) {
        GameObject* page = menu::CreatePage("CanvasNotif", parent);
        auto* manager = page->AddComponent<NotificationManager>();
        manager->rowTemplate = RowTemplate();
        Transform* p = page->transform();
        ui::CreateText("TxtTitle", p, {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .anchoredPosition = {0, -50}, .sizeDelta = {0, 70}},
                       {.text = "Notifikasi", .fontSize = 44, .color = menu::kInk});

        GameObject* buttons = ui::CreateUIObject("CategoryParent", p, {.anchorMin = {0, 1}, .anchorMax = {1, 1},
                                                                       .anchoredPosition = {0, -140}, .sizeDelta = {0, 70}});
        manager->categoryParent = buttons->transform();
        // This button has to be created first: SetButtonCategory treats child 0 as "all" and never
        // hides it. Its empty category lists everything.
        ui::Button* all = menu::CreateLabelButton("all", buttons->transform(), {.anchoredPosition = {-270, 0}, .sizeDelta = {160, 60}},
                                                  "Semua", menu::kGold, 26);
        engine::Handle<NotificationManager> self(manager);
        all->onClick.AddPersistentListener(manager, [self] {
            if (self) self->BtnAction_Group("");
        });
        // The buttons are 160 wide and 180 apart, leaving gaps of 20. After "all" at -270 the
        // three categories stand at -90, 90 and 270.
        float x = -90;
        for (size_t i = 0; i < std::size(kCategories); ++i, x += 180) {
            ui::Button* button = menu::CreateLabelButton(kCategories[i], buttons->transform(),
                                                         {.anchoredPosition = {x, 0}, .sizeDelta = {160, 60}}, kCategoryLabels[i],
                                                         menu::kGrey, 26);
            const std::string category = kCategories[i];
            // The listener keeps its own copy of the category and a handle to the manager, so a
            // click after the canvas is gone does nothing.
            button->onClick.AddPersistentListener(manager, [self, category] {
                if (self) self->BtnAction_Group(category);
            });
        }

        Transform* rows = nullptr;
        menu::CreateScrollList("NotifList", p, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}}, false, rows, 10);
        // CreateScrollList hands back the transform that holds the rows, and the list's frame is
        // its parent. The offsets keep the frame clear of its neighbours: the category buttons end
        // 175 below the top and the list starts at 190, while the clear button reaches up to 110
        // and the list ends at 130.
        auto* list = ui::RectTransform::Of(rows->parent()->gameObject());
        list->SetOffsetMax({0, -190});
        list->SetOffsetMin({0, 130});
        manager->rowParent = rows;
        // The pool's parent is inactive and outside the row parent, so waiting rows are neither
        // drawn nor found by DisableAllNotif.
        manager->poolParent = ui::CreateUIObject("PoolParent", p, {.active = false})->transform();

        ui::Button* clear = menu::CreateLabelButton("BtnClear", p, {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0},
                                                                    .anchoredPosition = {0, 65}, .sizeDelta = {300, 90}},
                                                    "Hapus Semua", menu::kRed, 30);
        menu::Bind(clear->onClick, manager, &NotificationManager::BtnAction_Clear);
        // The page is returned hidden with its references set. The bell activates it after
        // creation, and OnEnable then fills the list.
        page->SetActive(false);
        return page;
    });
}

} // namespace

// The pivot is on the right edge, so the 90 wide bell covers 340 to 250 left of the parent's right
// edge.
NotificationDisplayer* BuildNotificationBell(Transform* parent) {
    ui::Button* bell = menu::CreateLabelButton("BtnNotification", parent, {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 0.5f},
                                                                           .anchoredPosition = {-250, -330}, .sizeDelta = {90, 64}},
                                               "Notif", menu::kGrey, 22);
    auto* displayer = bell->gameObject()->AddComponent<NotificationDisplayer>();
    GameObject* counter = menu::CreateRedDot(bell->transform());
    displayer->objCounter = counter;
    // The number is a child of the counter dot, so hiding objCounter hides both. The "0" is a
    // placeholder until the displayer's first UpdateNotif.
    displayer->txtCounter = ui::CreateText("TxtCounter", counter->transform(), RectSpec::Stretch(),
                                           {.text = "0", .fontSize = 20, .color = Color::white()});
    menu::Bind(bell->onClick, displayer, &NotificationDisplayer::BtnAction_OpenNotification);
    return displayer;
}

void RegisterNotificationContent(content::TemplateCatalog& templates, content::ContentCatalog& assets) {
    templates.RegisterTemplate(kNotificationCanvasKey, CanvasTemplate());
    // Keys come from the same GetIconNotifId the rows use, so both sides agree: id 2 gives
    // "notifIcon_2". The sprite reference carries that same key, which ShowIcon copies into the
    // image.
    for (int id = 0; id <= 3; ++id) {
        const std::string key = NotificationManager::GetIconNotifId(id);
        assets.RegisterDataAsset(key, content::SpriteRef{key});
    }
}
