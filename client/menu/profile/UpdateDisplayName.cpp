/*
 * Lets the player enter a display name or contact e-mail, confirm it in a yes/no pop-up and send
 * it to the backend, and also builds the sign-in prompt that hosts the same editor. Each path runs
 * from button handler to pop-up to request, then to callbacks that update DataCenter::playerInfo
 * and release the editor, or make its button usable again after a refusal. The callbacks hold a
 * handle to the editor because it can be gone before an answer arrives. The prompt's builder wires
 * its input and buttons to the public methods.
 */
#include "client/menu/MenuActions.hpp"
#include "client/menu/profile/UpdateDisplayName.hpp"

#include <fmt/format.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/models/DataCenter.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/RichText.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UIObject.hpp"

#include <nlohmann/json.hpp>

void UpdateDisplayName::Start() {
    // Applies the input rule once for the text already present, before any change has been
    // reported. A missing input counts as empty, so the confirm button starts disabled.
    OnUpdateInput(inputNama ? inputNama->text() : std::string());
}

void UpdateDisplayName::OnUpdateInput(const std::string& text) {
    if (btnOK) btnOK->interactable = !text.empty();
}

// Kept as a handle, so the success callbacks test whether the text still exists before writing to
// it.
void UpdateDisplayName::InitialText(ui::Text* text) { txtNama = text; }

void UpdateDisplayName::BtnAction_updateNama() {
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    // Tests for an empty input again, so the handler does not depend on the button's state alone.
    if (!global || !inputNama || inputNama->text().empty()) return;
    engine::Handle<UpdateDisplayName> self(this);
    global->ShowPopUpYesNo(
        "Yakin nama sudah benar?",
        [self] {
            // The input is read when the player answers yes, not when the question opens, so the
            // text sent is the one in the field at that moment.
            if (self && self->inputNama) self->UpdateNama(self->inputNama->text());
        },
        nullptr, true);
}

void UpdateDisplayName::UpdateNama(const std::string& name) {
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->SetPopupWait(true);
    // Disabled while the request runs, so a second tap cannot start another one. OnUpdateFailed
    // enables it again; success needs no such step because the editor is released.
    if (btnOK) btnOK->interactable = false;
    engine::Handle<UpdateDisplayName> self(this);
    backend::Client().UpdateUserTitleDisplayName(
        backend::UpdateUserTitleDisplayNameRequest{.displayName = name},
        [self, name](const backend::UpdateUserTitleDisplayNameResult&) {
            // Stored before the test of self: the backend has accepted the name, so the local
            // record must follow even when the editor has been closed meanwhile.
            DataCenter::playerInfo.playerDisplayName = name;
            if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get())
                global->ShowPopUpClose("Nama panggilan kamu berhasil diperbarui.");
            if (!self) return;
            // The name is the player's own, but still shown as typed.
            if (ui::Text* text = self->txtNama.Get()) text->SetText(text->richText ? ui::RichText::Escape(name) : name);
            // Comes last because the steps above still read the editor's members.
            self->ReleaseSelf();
        },
        [self](const backend::BackendError& error) {
            // With the editor gone there is no button to restore and no error to show, so only the
            // wait state is ended.
            if (self) self->OnUpdateFailed(error);
            else if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->SetPopupWait(false);
        });
}

void UpdateDisplayName::BtnAction_updateEmail() {
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    if (!global || !inputNama || inputNama->text().empty()) return;
    engine::Handle<UpdateDisplayName> self(this);
    global->ShowPopUpYesNo(
        "Yakin email sudah benar?",
        [self] {
            if (self && self->inputNama) self->UpdateEmail(self->inputNama->text());
        },
        nullptr, true);
}

// Works like UpdateNama, with the address stored and tracked even if the editor has gone. Its
// failure handler is inline because it shows one message for every error code.
void UpdateDisplayName::UpdateEmail(const std::string& email) {
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->SetPopupWait(true);
    if (btnOK) btnOK->interactable = false;
    engine::Handle<UpdateDisplayName> self(this);
    backend::Client().AddOrUpdateContactEmail(
        backend::AddOrUpdateContactEmailRequest{.emailAddress = email},
        [self, email](const backend::AddOrUpdateContactEmailResult&) {
            DataCenter::playerInfo.playerEmail = email;
            if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get())
                global->ShowPopUpClose("Email kamu berhasil diperbarui.");
            AnalyticEventModel::SendProfileTrackerData("ProfileEmail", email);
            if (!self) return;
            if (ui::Text* text = self->txtNama.Get()) text->SetText(text->richText ? ui::RichText::Escape(email) : email);
            self->ReleaseSelf();
        },
        [self](const backend::BackendError&) {
            // Unlike the name's failure path, this one shows its message even when the editor no
            // longer exists; only the button step depends on self.
            GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
            if (self && self->btnOK) self->btnOK->interactable = true;
            if (global) global->ShowPopUpClose("Terjadi kesalahan saat memperbarui Email,silahkan coba kembali.");
        });
}

// Handles a refused name. The button is restored before the global object is looked up, so the
// player can retry even when no pop-up can be shown. A taken name gets its own text; other errors
// put errorCodeName in place of {0}.
void UpdateDisplayName::OnUpdateFailed(const backend::BackendError& error) {
    if (btnOK) btnOK->interactable = true;
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    if (!global) return;
    if (error.errorCode == backend::BackendError::NameNotAvailable)
        global->ShowPopUpClose("Nama sudah terpakai,\ncoba gunakan nama lain ya.");
    else
        global->ShowPopUpClose(fmt::format("Terjadi kesalahan pada server [{0}] , silahkan coba lagi.", error.errorCodeName));
}

void UpdateDisplayName::BtnAction_batal() {
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->PlayDefaultClickButton();
    ReleaseSelf();
}

void UpdateDisplayName::ReleaseSelf() {
    // Made by the catalogue: released there; otherwise it is simply destroyed.
    menu::ReleaseInstance(gameObject());
}

// ---- the sign-in's name prompt ----------------------------------------------

namespace {

using engine::Color;
using ui::RectSpec;

constexpr int kPromptSortingOrder = 60;  // over the scene and its prompts, under the pop-ups and the curtain
const Color kPanel = Color::FromBytes(250, 247, 240);
const Color kInk = Color::FromBytes(40, 40, 40);

// Returns the setting only when it exists and is a string. With {"title": 5} the fallback is used,
// while an empty string is taken as it is.
std::string SettingText(const Json& settings, const char* name, const char* fallback) {
    const auto it = settings.find(name);
    return it != settings.end() && it->is_string() ? it->get<std::string>() : std::string(fallback);
}

// The callers pass x = 140 and x = -140. With a width of 240, the positions 280 apart leave a gap
// of 40 between the two buttons.
ui::Button* PromptButton(std::string name, engine::Transform* parent, float x, Color color, std::string label) {
    ui::Button* button = ui::CreateButton(std::move(name), parent, {.anchoredPosition = {x, -170}, .sizeDelta = {240, 90}},
                                          {.color = color}, std::move(label));
    if (auto* text = button->GetComponentInChildren<ui::Text>(true)) text->color = kInk;
    return button;
}

engine::GameObject* BuildNamePrompt(engine::Transform* parent, const content::BundleArchive& data) {
    Json settings = Json::object();
    std::string error;
    // Both a failed read and settings that are not a JSON object end in an empty object, so the
    // lookups below find nothing and take their built-in values. In the second case the logged
    // error text may be empty.
    if (!data.ReadSettings(UpdateDisplayName::kLoginTemplateKey, settings, &error) || !settings.is_object()) {
        engine::Log::Warning("UpdateDisplayName: the prompt's settings are missing, using the built-in texts (" + error + ")");
        settings = Json::object();
    }
    ui::Canvas* canvas = ui::CreateCanvas("CanvasUpdateName", parent, {.sortingOrder = kPromptSortingOrder, .overrideSorting = true});
    // Created before the panel, so it precedes the panel among the canvas's children and is drawn
    // behind it.
    ui::CreateImage("Backdrop", canvas->transform(), RectSpec::Stretch(), {.color = Color{0, 0, 0, 0.6f}});
    ui::Image* panel = ui::CreateImage("Panel", canvas->transform(), {.sizeDelta = {620, 520}}, {.color = kPanel});
    ui::CreateText("TxtTitle", panel->transform(), {.anchoredPosition = {0, 200}, .sizeDelta = {560, 70}},
                   {.text = SettingText(settings, "title", "Nama Panggilan"), .fontSize = 40, .color = kInk});
    ui::CreateText("TxtMessage", panel->transform(), {.anchoredPosition = {0, 95}, .sizeDelta = {560, 120}},
                   {.text = SettingText(settings, "message", "Pilih nama panggilan kamu."), .fontSize = 28, .color = kInk});

    ui::Image* field = ui::CreateImage("InputNama", panel->transform(), {.anchoredPosition = {0, -20}, .sizeDelta = {520, 80}},
                                       {.color = Color::white()});
    auto* input = field->gameObject()->AddComponent<ui::InputField>();
    const auto limit = settings.find("characterLimit");
    // Only a JSON integer is accepted: 12 gives a limit of 12, while 12.5, "12" or a missing entry
    // gives 20.
    input->characterLimit = limit != settings.end() && limit->is_number_integer() ? limit->get<int>() : 20;
    input->textComponent = ui::CreateText("Text", field->transform(), RectSpec::Stretch(10),
                                          {.fontSize = 34, .color = kInk});
    // Typed markup must appear as plain characters while the name is edited.
    input->textComponent->richText = false;
    input->placeholder = ui::CreateText("Placeholder", field->transform(), RectSpec::Stretch(10),
                                        {.text = SettingText(settings, "placeholder", "Nama panggilan"), .fontSize = 34,
                                         .color = Color::FromBytes(150, 150, 150)});

    // The editor sits on the canvas object, the root of the prompt, because ReleaseSelf releases
    // the object that owns the component. On a child it would leave the backdrop and panel behind.
    auto* editor = canvas->gameObject()->AddComponent<UpdateDisplayName>();
    editor->inputNama = input;
    // Shared by the three listeners below, each of which tests it before calling the editor.
    engine::Handle<UpdateDisplayName> target(editor);
    input->onValueChanged.AddPersistentListener(editor, [target](const std::string& text) {
        if (target) target->OnUpdateInput(text);
    });
    ui::Button* ok = PromptButton("BtnOK", panel->transform(), 140, Color::FromBytes(250, 190, 40), "Simpan");
    ok->onClick.AddPersistentListener(editor, [target] {
        if (target) target->BtnAction_updateNama();
    });
    // Stored so that OnUpdateInput and the request methods can switch the button on and off.
    editor->btnOK = ok;
    ui::Button* cancel = PromptButton("BtnBatal", panel->transform(), -140, Color::FromBytes(200, 200, 200), "Batal");
    cancel->onClick.AddPersistentListener(editor, [target] {
        if (target) target->BtnAction_batal();
    });
    return canvas->gameObject();
}

} // namespace

// Hands over the builder function rather than a finished object; the key is the same one under
// which the builder reads its settings.
void RegisterDisplayNamePromptTemplate(content::TemplateCatalog& catalog) {
    catalog.RegisterTemplate(UpdateDisplayName::kLoginTemplateKey, BuildNamePrompt);
}
