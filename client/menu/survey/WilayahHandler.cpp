/*
 * Turns the choices in the two drop-downs into the page's answer slots, 0 for the province and 1
 * for the city, while the shared WilayahRequest loads the lists and builds the texts. Refresh runs
 * at start and again after the retry button, and watches the lookup's flags until its request has
 * ended.
 */
#include "client/menu/survey/WilayahHandler.hpp"

#include "client/menu/MenuActions.hpp"
#include "client/menu/survey/WilayahRequest.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Dropdown.hpp"

void WilayahHandler::Start() {
    _wilayah = gameObject()->GetComponentInParent<WilayahRequest>();
    if (!_wilayah) engine::Log::Warning("Survey: a province page has no region lookup above it");
    WriteAnswer({"", ""});
    StartCoroutine(Refresh());
}

engine::Routine WilayahHandler::Refresh() {
    co_await engine::WaitForSeconds(0.5f);
    engine::Handle<WilayahRequest> lookup = _wilayah;
    if (!lookup) co_return;
    // CobaLagi acts only after a failed request; otherwise this just waits for the one in
    // progress.
    lookup->CobaLagi();
    // A destroyed lookup also ends the wait, hence the second check below.
    auto done = [lookup] { return !lookup || lookup->IsDoneRequest(); };
    co_await engine::WaitUntil(done);
    if (lookup && lookup->IsErrorRequest() && btnCobaLagi) {
        btnCobaLagi->gameObject()->SetActive(true);
        btnCobaLagi->interactable = true;
    }
}

void WilayahHandler::OnDropDownProvinsi(int option) {
    if (!_wilayah) return;
    WriteSlot(0, _wilayah->ProvinsiSelectRespon(option, dropDownKota.Get()));
    // The page is incomplete again until a city of the new province is chosen.
    SetComplete(false);
}

void WilayahHandler::OnDropDownKota(int option) {
    if (!_wilayah) return;
    const std::string answer = _wilayah->KotaSelectRespon(option);
    WriteSlot(1, answer);
    SetComplete(!answer.empty());
}

void WilayahHandler::BtnAction_cobaLagi() {
    if (btnCobaLagi) {
        btnCobaLagi->interactable = false;
        btnCobaLagi->gameObject()->SetActive(false);
    }
    menu::Click();
    if (ui::Dropdown* city = dropDownKota.Get()) {
        city->interactable = false;
        city->ClearOptions();
    }
    StartCoroutine(Refresh());
}
