/*
 * Builds the profile screen and its pop-ups in code and registers each under its key. A template
 * is a Prefab whose builder takes a parent, creates the objects, adds the controlling component,
 * hands it the widgets it works with, binds the buttons and returns the root. The screen's
 * components get template keys rather than panels, so the pop-ups are created only when asked for.
 * Those keys have to match the ones given to RegisterProfileTemplates, and some lookups also
 * depend on object names chosen here.
 */
#include "client/menu/profile/ProfileTemplates.hpp"

#include <string>

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuWidgets.hpp"
#include "client/menu/prize/PrizeTemplates.hpp"
#include "client/menu/profile/BiodataProfilManager.hpp"
#include "client/menu/profile/CostumeProfileTemplate.hpp"
#include "client/menu/profile/CancelUpdatePhone.hpp"
#include "client/menu/profile/UpdatePhoneNumber.hpp"
#include "client/menu/profile/ProfileManager.hpp"
#include "client/menu/profile/UpdateDisplayName.hpp"
#include "client/menu/setting/SettingTemplates.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Prefab.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Text.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using ui::RectSpec;

// Both anchors sit at the parent's top centre, so x counts from the middle and y from the top
// edge, negative downwards: Top(-250, -50, 160, 64) is left of the middle and 50 below the top.
// Since the anchors coincide, sizeDelta is the plain width and height.
RectSpec Top(float x, float y, float width, float height) {
    return {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .anchoredPosition = {x, y}, .sizeDelta = {width, height}};
}

// A name or e-mail editor: title, input, confirm and cancel.
engine::Prefab EditorTemplate(const char* key, const char* title, const char* placeholder, bool email) {
    // The captures copy the pointers, not the text, and the builder runs later, so title and
    // placeholder must outlive the call. The string literals passed below do; the c_str() of a
    // temporary would not.
    return engine::Prefab(key, [title, placeholder, email](Transform* parent) {
        // One component serves both editors; the email flag picks only the root's name here and
        // the confirm handler below.
        ui::Image* backdrop = ui::CreateImage(email ? "UpdateEmail" : "UpdateNama", parent, RectSpec::Stretch(), {.color = menu::kBackdrop});
        auto* editor = backdrop->gameObject()->AddComponent<UpdateDisplayName>();
        ui::Image* panel = ui::CreateImage("Panel", backdrop->transform(), {.sizeDelta = {620, 460}}, {.color = menu::kPaper});
        Transform* p = panel->transform();
        menu::CreateLabel("TxtTitle", p, {.anchoredPosition = {0, 160}, .sizeDelta = {560, 60}}, title, 36);
        editor->inputNama = prize::CreateInput("InputNama", p, {.anchoredPosition = {0, 30}, .sizeDelta = {520, 80}}, placeholder);
        // The listener captures this handle and tests it before each call, so a late change event
        // does not reach a destroyed editor.
        engine::Handle<UpdateDisplayName> target(editor);
        editor->inputNama->onValueChanged.AddPersistentListener(editor, [target](const std::string& text) {
            if (target) target->OnUpdateInput(text);
        });
        ui::Button* ok = menu::CreateLabelButton("BtnOK", p, {.anchoredPosition = {140, -140}, .sizeDelta = {220, 80}}, "Simpan");
        // The two handlers have the same signature, so the choice is made once, at build time, and
        // UpdateDisplayName needs no mode field from here.
        menu::Bind(ok->onClick, editor, email ? &UpdateDisplayName::BtnAction_updateEmail : &UpdateDisplayName::BtnAction_updateNama);
        // Kept on the component along with the input, so that its code can reach the button.
        editor->btnOK = ok;
        ui::Button* cancel = menu::CreateLabelButton("BtnBatal", p, {.anchoredPosition = {-140, -140}, .sizeDelta = {220, 80}}, "Batal",
                                                     menu::kGrey);
        menu::Bind(cancel->onClick, editor, &UpdateDisplayName::BtnAction_batal);
        return backdrop->gameObject();
    });
}

// The only template here without a component of its own: its text is fixed and its single button
// is handled by a lambda.
engine::Prefab FaqTemplate() {
    return engine::Prefab(profile_keys::Faq, [](Transform* parent) {
        ui::Image* backdrop = ui::CreateImage("PanelFAQ", parent, RectSpec::Stretch(), {.color = menu::kBackdrop});
        ui::Image* panel = ui::CreateImage("Panel", backdrop->transform(), {.sizeDelta = {640, 760}}, {.color = menu::kPaper});
        menu::CreateLabel("TxtTitle", panel->transform(), {.anchoredPosition = {0, 320}, .sizeDelta = {580, 60}}, "Tanya Jawab", 38);
        menu::CreateLabel("TxtFaq", panel->transform(), {.anchoredPosition = {0, 20}, .sizeDelta = {580, 520}},
                          "Bagaimana cara bermain?\nPilih game, bayar tiket, dan raih skor tertinggi.\n\n"
                          "Bagaimana cara menukar hadiah?\nBuka tab HADIAHKU dan tukarkan vouchermu.\n\n"
                          "Bagaimana cara menambah teman?\nCari temanmu di tab FRIENDS dengan nama atau ID.",
                          26);
        // Refers to the backdrop, not the inner panel, because closing has to remove the
        // full-screen dimming as well.
        engine::Handle<GameObject> self(backdrop->gameObject());
        ui::Button* close = menu::CreateLabelButton("BtnClose", panel->transform(), {.anchoredPosition = {0, -320}, .sizeDelta = {240, 70}},
                                                    "Tutup", menu::kGrey, 28);
        close->onClick.AddPersistentListener(backdrop, [self] {
            menu::Click();
            // Destroyed, not hidden, which fits BtnAction_FAQ creating a new panel at each press.
            // The test covers a second press arriving after the panel has gone.
            if (self) GameObject::Destroy(self.Get());
        });
        return backdrop->gameObject();
    });
}

// The add-or-change panel: the number, then the same number again on its confirmation step.
engine::Prefab ChangePhoneTemplate() {
    // Both steps live in one tree under one UpdatePhoneNumber, which therefore holds both inputs
    // and can compare them. The first step sits directly on the panel; the second is a child that
    // covers it.
    return engine::Prefab(profile_keys::ChangePhone, [](Transform* parent) {
        ui::Image* backdrop = ui::CreateImage("PanelChangePhone", parent, RectSpec::Stretch(), {.color = menu::kBackdrop});
        auto* panelPhone = backdrop->gameObject()->AddComponent<UpdatePhoneNumber>();
        // One handle serves the listeners of both inputs, which differ only in the method they
        // call.
        engine::Handle<UpdatePhoneNumber> target(panelPhone);
        ui::Image* panel = ui::CreateImage("Panel", backdrop->transform(), {.sizeDelta = {620, 460}}, {.color = menu::kPaper});
        Transform* p = panel->transform();
        menu::CreateLabel("TxtTitle", p, {.anchoredPosition = {0, 160}, .sizeDelta = {560, 60}}, "Nomor Handphone", 36);
        panelPhone->inputNoHP = prize::CreateInput("InputNoHP", p, {.anchoredPosition = {0, 30}, .sizeDelta = {520, 80}}, "Nomor handphone");
        panelPhone->inputNoHP->onValueChanged.AddPersistentListener(panelPhone, [target](const std::string& text) {
            if (target) target->OnChangeInput(text);
        });
        ui::Button* ok = menu::CreateLabelButton("BtnConfirm", p, {.anchoredPosition = {140, -140}, .sizeDelta = {220, 80}}, "Lanjut");
        menu::Bind(ok->onClick, panelPhone, &UpdatePhoneNumber::BtnAction_Confirm);
        panelPhone->btnConfirm = ok;
        ui::Button* back = menu::CreateLabelButton("BtnKembali", p, {.anchoredPosition = {-140, -140}, .sizeDelta = {220, 80}}, "Kembali",
                                                   menu::kGrey);
        menu::Bind(back->onClick, panelPhone, &UpdatePhoneNumber::BtnAction_Kembali);

        // Stretched over the panel and created after the first step's widgets, so when shown it
        // lies on top of them. It has no back button of its own.
        ui::Image* confirm = ui::CreateImage("PanelReConfirm", p, RectSpec::Stretch(), {.color = menu::kPaper});
        Transform* c = confirm->transform();
        menu::CreateLabel("TxtTitle", c, {.anchoredPosition = {0, 160}, .sizeDelta = {560, 60}}, "Ketik ulang nomor handphone", 32);
        panelPhone->inputConfirmNoHP =
            prize::CreateInput("InputConfirmNoHP", c, {.anchoredPosition = {0, 30}, .sizeDelta = {520, 80}}, "Nomor handphone");
        // This input reports to OnChangeInputReConfirm, so the retyped number is kept apart from
        // the first one.
        panelPhone->inputConfirmNoHP->onValueChanged.AddPersistentListener(panelPhone, [target](const std::string& text) {
            if (target) target->OnChangeInputReConfirm(text);
        });
        ui::Button* again = menu::CreateLabelButton("BtnReconfirm", c, {.anchoredPosition = {0, -140}, .sizeDelta = {260, 80}}, "Simpan");
        menu::Bind(again->onClick, panelPhone, &UpdatePhoneNumber::BtnAction_ReConfirm);
        panelPhone->btnReconfirm = again;
        // Handed over so the component can show the second step; the builder only prepares it.
        panelPhone->panelReConfirm = confirm->gameObject();
        // Starts hidden, so the panel opens on the first number. Left active, it would cover that
        // input from the start.
        confirm->gameObject()->SetActive(false);
        return backdrop->gameObject();
    });
}

// The cancel panel of a pending change: the number in force and the one asked for.
engine::Prefab BatalPhoneTemplate() {
    // Only the layout is made here. Both number labels start empty and are stored on
    // CancelUpdatePhone, which has the numbers to put in them.
    return engine::Prefab(profile_keys::BatalHP, [](Transform* parent) {
        ui::Image* backdrop = ui::CreateImage("PanelBatalHP", parent, RectSpec::Stretch(), {.color = menu::kBackdrop});
        auto* cancel = backdrop->gameObject()->AddComponent<CancelUpdatePhone>();
        ui::Image* panel = ui::CreateImage("Panel", backdrop->transform(), {.sizeDelta = {620, 460}}, {.color = menu::kPaper});
        Transform* p = panel->transform();
        menu::CreateLabel("TxtTitle", p, {.anchoredPosition = {0, 160}, .sizeDelta = {560, 60}}, "Batalkan pergantian nomor?", 32);
        cancel->txtNomorOld = menu::CreateLabel("TxtNomorOld", p, {.anchoredPosition = {0, 70}, .sizeDelta = {520, 50}}, "", 28);
        cancel->txtNomorNew = menu::CreateLabel("TxtNomorNew", p, {.anchoredPosition = {0, 10}, .sizeDelta = {520, 50}}, "", 28);
        ui::Button* yes = menu::CreateLabelButton("BtnBatalGanti", p, {.anchoredPosition = {140, -140}, .sizeDelta = {220, 80}}, "Batalkan",
                                                  Color::FromBytes(232, 94, 94));
        // This button cancels the pending change, while the grey one beside it is bound to
        // BtnAction_Kembali; swapping the two handlers would turn going back into a cancellation.
        menu::Bind(yes->onClick, cancel, &CancelUpdatePhone::BtnAction_BatalGanti);
        ui::Button* back = menu::CreateLabelButton("BtnKembali", p, {.anchoredPosition = {-140, -140}, .sizeDelta = {220, 80}}, "Kembali",
                                                   menu::kGrey);
        menu::Bind(back->onClick, cancel, &CancelUpdatePhone::BtnAction_Kembali);
        return backdrop->gameObject();
    });
}

// A row of the biodata: label, value and its edit button.
ui::Text* BiodataRow(const char* name, Transform* parent, float y, const char* label, BiodataProfilManager* biodata,
                     void (BiodataProfilManager::*edit)(), Color buttonColour = Color::FromBytes(41, 190, 232)) {
    // Rows are 90 high and the caller spaces them 100 apart (-50, -150, -250), which leaves a gap
    // of 10 between them.
    ui::Image* row = ui::CreateImage(name, parent, Top(0, y, 640, 90), {.color = Color::white()});
    menu::CreateLabel("TxtLabel", row->transform(), {.anchoredPosition = {-220, 0}, .sizeDelta = {180, 50}}, label, 26,
                      ui::TextAlignment::Left);
    ui::Text* value = menu::CreateLabel("TxtValue", row->transform(), {.anchoredPosition = {20, 0}, .sizeDelta = {300, 50}}, "", 26,
                                        ui::TextAlignment::Left);
    ui::Button* button = menu::CreateLabelButton("BtnEdit", row->transform(), {.anchoredPosition = {250, 0}, .sizeDelta = {120, 60}},
                                                 "Ubah", buttonColour, 26);
    // The handler comes in as a member pointer, so the rows share this layout and differ only in
    // what their button calls.
    menu::Bind(button->onClick, biodata, edit);
    // The value text is returned empty; the caller stores it on the component that fills it in.
    return value;
}

engine::Prefab CanvasTemplate() {
    // Builds the whole screen. ProfileManager sits on the page itself and BiodataProfilManager on
    // the rows inside it, so each component is given only its own widgets and keys.
    return engine::Prefab(profile_keys::Canvas, [](Transform* parent) {
        GameObject* page = menu::CreatePage("CanvasProfile", parent);
        // The screen hides the header and footer, so it takes their room too.
        ui::RectTransform::Of(page)->SetOffsetMax({0, 0});
        auto* profile = page->AddComponent<ProfileManager>();
        Transform* t = page->transform();
        ui::Button* back = menu::CreateLabelButton("BtnKembali", t, Top(-250, -50, 160, 64), "Kembali", menu::kGrey, 26);
        menu::Bind(back->onClick, profile, &ProfileManager::BtnAction_Kembali);
        menu::CreateLabel("TxtTitle", t, Top(40, -50, 400, 60), "Profil", 40);
        // Filled in by CreateScrollList, so the list must be created before Body is put under it.
        Transform* content = nullptr;
        profile->scrolRect = menu::CreateScrollList("ScrollProfile", t, RectSpec::Stretch(), false, content, 0);
        // Lowers the list's top edge by 100, which clears the back button and the title placed at
        // -50.
        ui::RectTransform::Of(profile->scrolRect->gameObject())->SetOffsetMax({0, -100});
        // The height is fixed, and the children are placed by hand from its top. The last button
        // sits at -1480 and is 80 high, so 1560 just holds it; a further row needs a taller body.
        GameObject* body = ui::CreateUIObject("Body", content, {.sizeDelta = {680, 1560}});
        Transform* b = body->transform();
        // Avatar and frame share the same position, so the 180 frame extends (180 - 150) / 2 = 15
        // beyond the picture on each side. The frame is created second and thus lies over it.
        GameObject* avatar = ui::CreateUIObject("Avatar", b, Top(0, -110, 150, 150));
        profile->rawImage = avatar->AddComponent<ui::RawImage>();
        profile->frameProfile = ui::CreateImage("Frame", b, Top(0, -110, 180, 180), {.raycastTarget = false});
        profile->txtNama = menu::CreateLabel("TxtNama", b, Top(0, -230, 600, 50), "", 34);
        profile->txtID = menu::CreateLabel("TxtID", b, Top(-60, -285, 460, 44), "", 26);
        ui::Button* copy = menu::CreateLabelButton("BtnSimpanKode", b, Top(240, -285, 160, 56), "Salin", menu::kGold, 24);
        menu::Bind(copy->onClick, profile, &ProfileManager::BtnAction_SimpanKode);
        // Room for the whole tier pop-up (420 high) between the id and the biodata.
        profile->parentContent = ui::CreateUIObject("TierContent", b, Top(0, -540, 640, 420))->transform();

        // Starts below the tier area; moving either one means checking the other's position and
        // height, as nothing lays them out automatically.
        GameObject* rows = ui::CreateUIObject("Biodata", b, Top(0, -900, 680, 280));
        auto* biodata = rows->AddComponent<BiodataProfilManager>();
        // These are keys, not objects: each must also be registered in RegisterProfileTemplates,
        // or the matching edit button has no panel to create.
        biodata->refUpdateNama = profile_keys::UpdateNama;
        biodata->refUpdateEmail = profile_keys::UpdateEmail;
        biodata->txtNama = BiodataRow("RowNama", rows->transform(), -50, "Nama", biodata, &BiodataProfilManager::BtnAction_EditNama);
        biodata->txtEmail = BiodataRow("RowEmail", rows->transform(), -150, "Email", biodata, &BiodataProfilManager::BtnAction_EditEmail);
        biodata->refPanelChangePhone = profile_keys::ChangePhone;
        biodata->refBatalHP = profile_keys::BatalHP;
        // The phone button's text takes the colour of its state, so it sits on a dark button.
        biodata->txtNoHP = BiodataRow("RowPhone", rows->transform(), -250, "No. HP", biodata, &BiodataProfilManager::BtnAction_GantiNomor,
                                      Color::FromBytes(40, 48, 70));
        // The path is made of the names given in BiodataRow and its caller; renaming RowPhone or
        // BtnEdit there breaks this lookup. It is the button's own caption that is wanted, not the
        // row's value text.
        biodata->txtStatusButton = rows->transform()->Find("RowPhone/BtnEdit")->GetComponentInChildren<ui::Text>(true);
        // At -310 this line falls below the container's height of 280, under the phone row and
        // above the first menu button.
        biodata->txtInfoRequest = menu::CreateLabel("TxtInfoRequest", rows->transform(), Top(0, -310, 640, 36), "", 22);

        // The settings key comes from the settings templates and is not among those registered at
        // the end; the other two are.
        profile->refSetting = kSettingPanelKey;
        profile->refPanelFAQ = profile_keys::Faq;
        profile->refCostumeProfile = profile_keys::CostumeProfile;
        struct Entry { const char* name; const char* label; void (ProfileManager::*action)(); };
        // The order here is the order on screen, since the loop below places the buttons from top
        // to bottom.
        const Entry entries[] = {{"BtnCustomProfile", "Personalisasi", &ProfileManager::BtnAction_CustomProfile},
                                 {"BtnSetting", "Pengaturan", &ProfileManager::BtnAction_OpenSetting},
                                 {"BtnFAQ", "Tanya Jawab", &ProfileManager::BtnAction_FAQ},
                                 {"BtnPrivacy", "Kebijakan Privasi", &ProfileManager::BtnAction_Privacy}};
        // Each pass lowers y by 100, so the four buttons sit at -1180, -1280, -1380 and -1480,
        // with 20 between them.
        float y = -1180;
        for (const Entry& entry : entries) {
            ui::Button* button = menu::CreateLabelButton(entry.name, b, Top(0, y, 520, 80), entry.label, menu::kGold, 30);
            menu::Bind(button->onClick, profile, entry.action);
            // The action identifies the editor's button, so reordering the table or changing a
            // label does not move the dot to another one.
            if (entry.action == &ProfileManager::BtnAction_CustomProfile) profile->redNotifPersonalize = menu::CreateRedDot(button->transform());
            y -= 100;
        }
        // Last step, so the page is handed back complete but hidden. ProfileManager's OnEnable,
        // which hides CanvasUpDown, belongs to the moment the page is shown.
        page->SetActive(false);
        return page;
    });
}

} // namespace

// Registers the templates and creates no panel yet: each Prefab holds a builder that waits for a
// parent. This has to run before anything asks for one of these keys.
void RegisterProfileTemplates(content::TemplateCatalog& templates) {
    templates.RegisterTemplate(profile_keys::Canvas, CanvasTemplate());
    // The key is given twice, to the catalog and to the Prefab, and the two must agree. The last
    // argument chooses between name (false) and e-mail (true).
    templates.RegisterTemplate(profile_keys::UpdateNama, EditorTemplate(profile_keys::UpdateNama, "Ubah Nama", "Nama panggilan", false));
    templates.RegisterTemplate(profile_keys::UpdateEmail, EditorTemplate(profile_keys::UpdateEmail, "Ubah Email", "Alamat email", true));
    templates.RegisterTemplate(profile_keys::Faq, FaqTemplate());
    templates.RegisterTemplate(profile_keys::ChangePhone, ChangePhoneTemplate());
    templates.RegisterTemplate(profile_keys::BatalHP, BatalPhoneTemplate());
    templates.RegisterTemplate(profile_keys::CostumeProfile, CostumeProfileTemplate(profile_keys::CostumeProfile));
}
