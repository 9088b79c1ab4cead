/*
 * Builds the page on which a player picks an avatar and a frame, entirely in code. The builder
 * puts the editor and the image picker on one root, wires the preview and the buttons to them, and
 * then fills two grids with one toggle row per item. The helpers create the parts and hand back
 * what the editor needs through its handles; what a choice does is left to the selector on each
 * row and to the editor. The page is returned switched off.
 */
#include "client/menu/profile/CostumeProfileTemplate.hpp"

#include <string>

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuWidgets.hpp"
#include "client/menu/profile/DemoProfileItems.hpp"
#include "client/menu/profile/FrameProfileDisplayer.hpp"
#include "client/menu/profile/ImagePickerAndCroper.hpp"
#include "client/menu/profile/ProfileAvatarSelector.hpp"
#include "client/menu/profile/ProfileFrameSelector.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Prefab.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/GridLayoutGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/ToggleGroup.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using ui::RectSpec;

// A grid of rows under a section title with its red dot; the rows form one toggle group.
ui::ToggleGroup* Section(const char* name, Transform* parent, float y, const char* title, float rowHeight,
                         engine::Handle<GameObject>& redDot, Transform*& rows) {
    // Positions are centres measured from the top. For the avatars, y is -490 and rowHeight 100,
    // so the grid's centre lies at -636 and its 212 units run from -530 to -742. The frame title,
    // 44 high at -765, begins at -743, just below. A change of row height or count therefore means
    // moving the next section too.
    ui::Text* label = menu::CreateLabel(std::string("Txt") + name, parent, menu::TopCentre(-200, y, 240, 44), title, 30, ui::TextAlignment::Left);
    redDot = menu::CreateRedDot(label->transform());
    GameObject* grid = ui::CreateUIObject(std::string("Grid") + name, parent, menu::TopCentre(0, y - 40 - rowHeight - 6, 648, 2 * rowHeight + 12));
    auto* layout = grid->AddComponent<ui::GridLayoutGroup>();
    // Five cells of 120 with four gaps of 12 make exactly the grid's width of 648. The height, two
    // rows and one gap, gives room for ten items.
    layout->cellSize = {120, rowHeight};
    layout->spacing = {12, 12};
    layout->constraint = ui::GridConstraint::FixedColumnCount;
    layout->constraintCount = 5;
    // The caller gets the grid's transform to hang the rows in, as the group itself is the return
    // value.
    rows = grid->transform();
    auto* group = grid->AddComponent<ui::ToggleGroup>();
    // Left to the rows: the saved one is switched on quietly, none is forced on (that would preview it).
    group->allowSwitchOff = true;
    return group;
}

// A row's toggle: a white card whose gold border shows it chosen.
ui::Toggle* RowToggle(std::string name, Transform* parent, ui::ToggleGroup* group) {
    ui::Image* card = ui::CreateImage(std::move(name), parent, {}, {.color = Color::white()});
    auto* toggle = card->gameObject()->AddComponent<ui::Toggle>();
    toggle->targetGraphic = card;
    // The order of creation matters, as later children are drawn on top. The gold fills the card
    // and the white Inner, inset by 6, covers its middle, so a chosen row shows a gold rim 6 units
    // wide. Made the other way round, the gold would hide the white. Neither image takes taps,
    // which leaves them to the card.
    toggle->graphic = ui::CreateImage("Checkmark", card->transform(), RectSpec::Stretch(), {.color = menu::kGold, .raycastTarget = false});
    ui::CreateImage("Inner", card->transform(), RectSpec::Stretch(6), {.color = Color::white(), .raycastTarget = false});
    toggle->SetGroup(group);
    return toggle;
}

// Gives each row its item, its toggle and an empty picture before the change event is bound, so
// the selector is complete when its handler first runs.
void AvatarRows(Transform* rows, ui::ToggleGroup* group) {
    for (const AvatarProfileContent& avatar : DemoProfileAvatars()) {
        // Code 0 is the default of a player who chose nothing: the header then looks for an
        // uploaded photo, so offering it here would bring an earlier photo back.
        if (avatar.itemCode <= 0) continue;
        ui::Toggle* toggle = RowToggle("Avatar" + std::to_string(avatar.itemCode), rows, group);
        auto* row = toggle->gameObject()->AddComponent<ProfileAvatarSelector>();
        row->avatarProfile = avatar;
        row->toggle = toggle;
        // Added after RowToggle's own images and therefore drawn over them; the inset of 12 keeps
        // it clear of the gold rim.
        GameObject* icon = ui::CreateUIObject("Icon", toggle->transform(), RectSpec::Stretch(12));
        auto* image = icon->AddComponent<ui::RawImage>();
        image->raycastTarget = false;
        row->imgIcon = image;
        menu::Bind(toggle->onValueChanged, row, &ProfileAvatarSelector::BtnAction_SelectAvatar);
    }
}

// Built like the avatar rows, but without a filter on the code, and with a name and, where needed,
// a lock.
void FrameRows(Transform* rows, ui::ToggleGroup* group) {
    for (const ItemProfileContent& frame : DemoProfileFrames()) {
        ui::Toggle* toggle = RowToggle("Frame" + std::to_string(frame.itemCode), rows, group);
        auto* row = toggle->gameObject()->AddComponent<ProfileFrameSelector>();
        row->itemProfile = frame;
        row->toggle = toggle;
        Transform* t = toggle->transform();
        // In a cell 130 high the icon takes 8 to 88 from the top. The name strip below is tied to
        // the bottom edge and is 8 narrower than the cell, 112 of 120.
        row->imgIcon = ui::CreateImage("Icon", t, menu::TopCentre(0, -48, 80, 80), {.raycastTarget = false});
        row->txtName = menu::CreateLabel("TxtName", t, {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .anchoredPosition = {0, 22}, .sizeDelta = {-8, 34}},
                                         "", 20);
        // The shade comes last, so it darkens icon and name alike. It takes no taps itself, so the
        // selector has to deal with a press on a locked frame. Rows without a requirement leave
        // objLock unset.
        if (frame.requireUnlock > 0) {
            ui::Image* lock = ui::CreateImage("Lock", t, RectSpec::Stretch(), {.color = Color{0, 0, 0, 0.55f}, .raycastTarget = false});
            ui::CreateText("TxtLock", lock->transform(), RectSpec::Stretch(), {.text = "Terkunci", .fontSize = 22});
            row->objLock = lock->gameObject();
        }
        menu::Bind(toggle->onValueChanged, row, &ProfileFrameSelector::BtnAction_SelectFrame);
    }
}

// The "in use" mark that the editor moves onto the row in use.
GameObject* UsedMark(const char* name, Transform* parent) {
    // Hung from the row's top right corner, where the editor's position puts it over the row's top edge.
    ui::Image* mark = ui::CreateImage(name, parent,
                                      {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .sizeDelta = {84, 26}, .active = false},
                                      {.color = menu::kMenuGreen, .raycastTarget = false});
    ui::CreateText("Label", mark->transform(), RectSpec::Stretch(), {.text = "Dipakai", .fontSize = 18});
    return mark->gameObject();
}

} // namespace

engine::Prefab CostumeProfileTemplate(const char* key) {
    // The builder captures nothing and takes the parent as its argument, so one build shares no
    // state with another.
    return engine::Prefab(key, [](Transform* parent) {
        ui::Image* page = ui::CreateImage("PanelCustomProfile", parent, RectSpec::Stretch(), {.color = menu::kPaper});
        GameObject* root = page->gameObject();
        auto* editor = root->AddComponent<FrameProfileDisplayer>();
        auto* picker = root->AddComponent<ImagePickerAndCroper>();
        // The two components work as a pair: the editor reaches the picker through this handle,
        // and the picker is given the preview picture further down.
        editor->pickerAndCroper = picker;
        Transform* t = root->transform();

        ui::Button* back = menu::CreateLabelButton("BtnKembali", t, menu::TopCentre(-250, -50, 160, 64), "Kembali", menu::kGrey, 26);
        menu::Bind(back->onClick, editor, &FrameProfileDisplayer::BtnAction_Kembali);
        menu::CreateLabel("TxtTitle", t, menu::TopCentre(40, -50, 400, 60), "Personalisasi", 40);

        // The frame behind the avatar, a little larger: the picture stays in view.
        editor->frameProfile = ui::CreateImage("PreviewFrame", t, menu::TopCentre(0, -185, 200, 200), {.raycastTarget = false});
        // Same centre as the frame, 160 against 200, so the frame shows 20 units on each side.
        GameObject* avatar = ui::CreateUIObject("PreviewAvatar", t, menu::TopCentre(0, -185, 160, 160));
        auto* picture = avatar->AddComponent<ui::RawImage>();
        picture->raycastTarget = false;
        picker->pictureProfile = picture;
        editor->txtFrameName = menu::CreateLabel("TxtFrameName", t, menu::TopCentre(0, -310, 600, 44), "", 30);
        editor->txtFrameInfo = menu::CreateLabel("TxtFrameInfo", t, menu::TopCentre(0, -350, 640, 40), "", 22);
        ui::Button* photo = menu::CreateLabelButton("BtnUbahFoto", t, menu::TopCentre(-150, -420, 260, 64), "Ubah Foto",
                                                    Color::FromBytes(41, 190, 232), 28);
        menu::Bind(photo->onClick, editor, &FrameProfileDisplayer::BtnAction_UbahFoto);
        ui::Button* save = menu::CreateLabelButton("BtnSimpan", t, menu::TopCentre(150, -420, 260, 64), "Simpan", menu::kGold, 28);
        menu::Bind(save->onClick, editor, &FrameProfileDisplayer::BtnAction_Simpan);

        // One variable serves both sections. Section overwrites it, so the avatar rows must be
        // filled before the frame section is made.
        Transform* rows = nullptr;
        ui::ToggleGroup* avatars = Section("Avatar", t, -490, "Avatar", 100, editor->redNotifAva, rows);
        AvatarRows(rows, avatars);
        ui::ToggleGroup* frames = Section("Frame", t, -765, "Bingkai", 130, editor->redNotifFrame, rows);
        FrameRows(rows, frames);
        // Each section has its own mark, because an avatar and a frame are in use at the same
        // time.
        editor->objUsedAvatar = UsedMark("UsedAvatar", t);
        editor->objUsedFrame = UsedMark("UsedFrame", t);
        // Switched off only when everything is wired; whoever shows the page has to activate it.
        root->SetActive(false);
        return root;
    });
}
