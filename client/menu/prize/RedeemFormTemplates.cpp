// The three redeem forms: a canvas over the menu with the voucher's banner
// and name, the player's Zelto Coin, the form's own inputs, the redeem and
// back buttons and the success panel.
#include <string>

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuWidgets.hpp"
#include "client/menu/prize/PrizeTemplates.hpp"
#include "client/menu/prize/VoucherRedeemBarang.hpp"
#include "client/menu/prize/VoucherRedeemGame.hpp"
#include "client/menu/prize/VoucherRedeemPulsa.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Prefab.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using ui::RectSpec;

// The name and text are taken by value and moved on, so a literal or temporary ends up in the
// label without a second copy. The ink colour is fixed here; callers choose only the place and
// size.
ui::Text* Label(std::string name, Transform* parent, const RectSpec& rect, std::string text, float size) {
    return ui::CreateText(std::move(name), parent, rect, {.text = std::move(text), .fontSize = size, .color = menu::kInk});
}

// The frame every form shares; returns the panel the form's own widgets go on.
template <class Form>
Transform* FormFrame(Form*& form, Transform* parent, const char* name, GameObject*& root) {
    // The results leave by three routes: form receives the new component, root the canvas object
    // that the template returns, and the return value is the inner panel. The canvas overrides
    // sorting with the popup order, so its layer does not depend on the parent it is built under.
    ui::Canvas* canvas = ui::CreateCanvas(name, parent, {.sortingOrder = menu::kOrderPopup, .overrideSorting = true});
    root = canvas->gameObject();
    form = root->AddComponent<Form>();
    // Black at 60 percent alpha over the whole canvas, so the menu behind stays visible but
    // dimmed.
    ui::CreateImage("Backdrop", canvas->transform(), RectSpec::Stretch(), {.color = Color{0, 0, 0, 0.6f}});
    ui::Image* panel = ui::CreateImage("Panel", canvas->transform(), {.sizeDelta = {660, 1100}}, {.color = menu::kPaper});
    Transform* p = panel->transform();
    // The banner is no raycast target, so it takes no taps. The banner and name start empty and
    // the coin label at "0"; SetVoucherRewardDisplayer fills them when the form is given its
    // voucher.
    form->bannerVoucher = ui::CreateImage("BannerVoucher", p, {.anchoredPosition = {0, 440}, .sizeDelta = {600, 160}},
                                          {.raycastTarget = false});
    form->txtNamaVoucher = Label("TxtNamaVoucher", p, {.anchoredPosition = {0, 320}, .sizeDelta = {600, 60}}, "", 36);
    form->txtZeltoCoin = Label("TxtZeltoCoin", p, {.anchoredPosition = {0, 265}, .sizeDelta = {600, 44}}, "0", 28);
    // The back and redeem buttons are centred 320 apart and each is 240 wide, which leaves a gap
    // of 80 between them. Widening either by more than that makes them overlap.
    ui::Button* back = menu::CreateLabelButton("BtnBack", p, {.anchoredPosition = {-160, -480}, .sizeDelta = {240, 70}}, "Kembali",
                                               menu::kGrey, 30);
    // The cast makes the object and the member pointer agree on the base class, so one binding
    // serves every form type.
    menu::Bind(back->onClick, static_cast<VoucherRedeemDisplayer*>(form), &VoucherRedeemDisplayer::BtnAction_Back);
    ui::Button* redeem = menu::CreateLabelButton("BtnRedeem", p, {.anchoredPosition = {160, -480}, .sizeDelta = {240, 70}}, "Klaim",
                                                 menu::kGold, 30);
    // The listener holds a handle instead of the bare pointer and tests it on each click, so a
    // click that arrives after the form is gone does nothing. The call goes through the concrete
    // Form type and so reaches that form's own redeem handler.
    engine::Handle<Form> self(form);
    redeem->onClick.AddPersistentListener(form, [self] {
        if (self) self->BtnAction_RedeemVoucher();
    });
    // Kept on the form because the button is changed after this frame is built: the goods form
    // switches it off and the game form moves it to its second panel.
    form->btnRedeem = redeem;
    // A sibling of the main panel, not its child, and inactive until OnClaimed shows it after a
    // successful claim.
    ui::Image* success = ui::CreateImage("PanelBerhasil", canvas->transform(), {.sizeDelta = {600, 400}, .active = false},
                                         {.color = Color::FromBytes(220, 250, 220)});
    Label("TxtBerhasil", success->transform(), {.anchoredPosition = {0, 60}, .sizeDelta = {560, 160}},
          "Klaim hadiah berhasil!\nHadiah akan dikirim dalam 1x24 jam.", 30);
    ui::Button* ok = menu::CreateLabelButton("BtnOK", success->transform(), {.anchoredPosition = {0, -120}, .sizeDelta = {200, 70}},
                                             "OK", menu::kGold, 30);
    // OK uses the same handler as the back button and so releases the form. That handler ignores
    // taps while a claim is out; OnClaimed clears that flag before it shows this panel, so OK
    // works by the time it can be tapped.
    menu::Bind(ok->onClick, static_cast<VoucherRedeemDisplayer*>(form), &VoucherRedeemDisplayer::BtnAction_Back);
    form->panelBerhasil = success->gameObject();
    return p;
}

engine::Prefab PulsaFormTemplate() {
    return engine::Prefab(kFormPulsaKey, [](Transform* parent) {
        VoucherRedeemPulsa* form = nullptr;
        GameObject* root = nullptr;
        Transform* p = FormFrame(form, parent, "CanvasRedeemPulsa", root);
        // This group and GroupEmoney below share the same position and size, so only one of them
        // may be active at a time. The phone number group is the one shown at the start.
        GameObject* pulsa = ui::CreateUIObject("GroupPulsa", p, {.anchoredPosition = {0, 100}, .sizeDelta = {600, 200}});
        Label("TxtTitleNoHP", pulsa->transform(), {.anchoredPosition = {0, 40}, .sizeDelta = {600, 44}}, "Dikirim ke nomor HP", 28);
        form->txtNoHP = Label("TxtNoHP", pulsa->transform(), {.anchoredPosition = {0, -20}, .sizeDelta = {600, 56}}, "", 34);
        form->groupPulsa = pulsa;
        GameObject* emoney = ui::CreateUIObject("GroupEmoney", p, {.anchoredPosition = {0, 100}, .sizeDelta = {600, 200}, .active = false});
        Label("TxtTitleEmoney", emoney->transform(), {.anchoredPosition = {0, 60}, .sizeDelta = {600, 44}}, "Pilih dompet digital", 28);
        // The dropdown reports its choice as an index into this list, the first name being 0 and
        // the fourth 3. Reordering the names changes what each index means.
        ui::Dropdown* dropdown = menu::CreateDropdown("DropEmoney", emoney->transform(),
                                                      {.anchoredPosition = {0, -10}, .sizeDelta = {400, 70}},
                                                      {"OVO", "GOPAY", "DANA", "SHOPEEPAY"}, 30);
        menu::Bind(dropdown->onValueChanged, form, &VoucherRedeemPulsa::BtnAction_SelectDropDown);
        form->emoneyDropDown = dropdown;
        form->groupEmoney = emoney;
        return root;
    });
}

engine::Prefab GameFormTemplate() {
    return engine::Prefab(kFormGameKey, [](Transform* parent) {
        VoucherRedeemGame* form = nullptr;
        GameObject* root = nullptr;
        Transform* p = FormFrame(form, parent, "CanvasRedeemGame", root);
        // The contact and id inputs hang under this panel instead of directly under p, so moving
        // it carries all of them along. The confirm button stays on p and does not move with it.
        GameObject* info = ui::CreateUIObject("PanelDataInfo", p, {.anchoredPosition = {0, 20}, .sizeDelta = {620, 420}});
        form->panelDataInfoRect = ui::RectTransform::Of(info);
        Transform* i = info->transform();
        engine::Handle<VoucherRedeemGame> self(form);
        // One listener for all four main inputs. It drops the new text it is given, so
        // OnChangeInputMain is only told that something changed, not which input it was.
        auto onMain = [self](const std::string&) {
            if (self) self->OnChangeInputMain();
        };
        form->inputEmail = prize::CreateInput("InputEmail", i, {.anchoredPosition = {0, 170}, .sizeDelta = {560, 64}}, "E-mail");
        form->inputKontak = prize::CreateInput("InputKontak", i, {.anchoredPosition = {0, 90}, .sizeDelta = {560, 64}}, "Nomor kontak");
        // Builds one id row and writes its title, hint and input into the handles passed by
        // reference, so the same code fills the main and the second set. CreateInput reports its
        // placeholder through a raw Text pointer, hence the local variable that is then assigned
        // to the hint handle.
        auto idRow = [&](const char* name, float y, bool active, engine::Handle<ui::Text>& title, engine::Handle<ui::Text>& hint,
                         engine::Handle<ui::InputField>& input, Transform* under) {
            GameObject* row = ui::CreateUIObject(name, under, {.anchoredPosition = {0, y}, .sizeDelta = {560, 110}, .active = active});
            title = Label("TxtTitle", row->transform(), {.anchoredPosition = {0, 35}, .sizeDelta = {560, 36}}, "ID", 24);
            ui::Text* shown = nullptr;
            input = prize::CreateInput("Input", row->transform(), {.anchoredPosition = {0, -20}, .sizeDelta = {560, 64}}, "ID", &shown);
            hint = shown;
            return row;
        };
        // Rows are 110 high and 120 apart (-10 and -130), which leaves a gap of 10. The second row
        // starts inactive, so the form opens asking for a single id.
        form->objInputIDMain1 = idRow("ObjInputIDMain1", -10, true, form->txtTitleIDMain1, form->txtPlaceHolderIDMain1,
                                      form->inputIDMain1, i);
        form->objInputIDMain2 = idRow("ObjInputIDMain2", -130, false, form->txtTitleIDMain2, form->txtPlaceHolderIDMain2,
                                      form->inputIDMain2, i);
        // Get() turns the handles into plain pointers of one type, which the braced list needs.
        // The hidden second row is hooked up too, so it already reports changes when it is shown.
        for (auto* input : {form->inputEmail.Get(), form->inputKontak.Get(), form->inputIDMain1.Get(), form->inputIDMain2.Get()})
            input->onValueChanged.AddPersistentListener(form, onMain);
        // Takes the very spot where FormFrame put the redeem button, at 160, -480. The two do not
        // collide because the redeem button is moved to the second panel further down.
        ui::Button* confirm = menu::CreateLabelButton("BtnKonfirmasi", p, {.anchoredPosition = {160, -480}, .sizeDelta = {240, 70}},
                                                      "Konfirmasi", menu::kGold, 30);
        // Off at the start, since no id has been typed yet.
        confirm->interactable = false;
        menu::Bind(confirm->onClick, form, &VoucherRedeemGame::BtnAction_Konfirmasi1);
        form->btnKonfirmasi = confirm;
        // The second panel asks for the ids again and holds the redeem button.
        ui::Image* second = ui::CreateImage("SecondPanel", root->transform(), {.sizeDelta = {640, 560}, .active = false},
                                            {.color = menu::kPaper});
        Transform* s = second->transform();
        Label("TxtTitleSecond", s, {.anchoredPosition = {0, 230}, .sizeDelta = {600, 50}}, "Ketik ulang ID kamu", 30);
        // The returned row is dropped because the first repeated id is active from the start and
        // the form keeps no handle for switching it. The second row is kept, as it starts hidden.
        idRow("ObjInputIDSec1", 120, true, form->txtTitleIDSec1, form->txtPlaceHolderIDSec1, form->inputIDSec1, s);
        form->objInputIDSec2 = idRow("ObjInputIDSec2", 0, false, form->txtTitleIDSec2, form->txtPlaceHolderIDSec2,
                                     form->inputIDSec2, s);
        // The repeated ids report to their own handler, apart from the main inputs.
        for (auto* input : {form->inputIDSec1.Get(), form->inputIDSec2.Get()})
            input->onValueChanged.AddPersistentListener(form, [self](const std::string&) {
                if (self) self->OnChangeInputSecond();
            });
        // The shared redeem button is moved, not built again, so the click listener from FormFrame
        // stays attached and btnRedeem remains valid.
        ui::Button* redeem = form->btnRedeem.Get();
        redeem->transform()->SetParent(s, false);
        // The position must be set anew after the move. The second panel is 560 high, so its lower
        // edge lies 280 below the centre, and the old offset of -480 would put the button outside
        // it.
        ui::RectTransform::Of(redeem->gameObject())->anchoredPosition = {160, -200};
        // FormFrame leaves the button usable; here it waits for the repeated ids.
        redeem->interactable = false;
        ui::Button* close = menu::CreateLabelButton("BtnCloseSecond", s, {.anchoredPosition = {-160, -200}, .sizeDelta = {240, 70}},
                                                    "Batal", menu::kGrey, 30);
        menu::Bind(close->onClick, form, &VoucherRedeemGame::BtnAction_CloseSecondPanel);
        form->objSecondPanel = second->gameObject();
        return root;
    });
}

engine::Prefab BarangFormTemplate() {
    return engine::Prefab(kFormBarangKey, [](Transform* parent) {
        VoucherRedeemBarang* form = nullptr;
        GameObject* root = nullptr;
        Transform* p = FormFrame(form, parent, "CanvasRedeemBarang", root);
        // The inputs are 90 apart and 64 high, which leaves 26 between them.
        form->inputNama = prize::CreateInput("InputNama", p, {.anchoredPosition = {0, 160}, .sizeDelta = {560, 64}}, "Nama lengkap");
        form->inputEmail = prize::CreateInput("InputEmail", p, {.anchoredPosition = {0, 70}, .sizeDelta = {560, 64}}, "E-mail");
        form->inputKontak = prize::CreateInput("InputKontak", p, {.anchoredPosition = {0, -20}, .sizeDelta = {560, 64}}, "Nomor kontak");
        engine::Handle<VoucherRedeemBarang> self(form);
        // Each edit of any of the three inputs runs the same check, which reads all of them again.
        for (auto* input : {form->inputNama.Get(), form->inputEmail.Get(), form->inputKontak.Get()})
            input->onValueChanged.AddPersistentListener(form, [self](const std::string&) {
                if (self) self->OnChangeInput();
            });
        // Needed because FormFrame leaves the button on. OnChangeInput enables it once all three
        // inputs hold text; with e-mail and number already prefilled, typing the name is enough.
        form->btnRedeem->interactable = false;
        return root;
    });
}

} // namespace

void RegisterRedeemFormTemplates(content::TemplateCatalog& templates) {
    // Each key is given twice, here and inside the Prefab, and the two must stay equal.
    templates.RegisterTemplate(kFormPulsaKey, PulsaFormTemplate());
    templates.RegisterTemplate(kFormGameKey, GameFormTemplate());
    templates.RegisterTemplate(kFormBarangKey, BarangFormTemplate());
}
