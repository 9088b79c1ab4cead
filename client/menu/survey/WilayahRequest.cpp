/*
 * Loads region lists over HTTP and turns drop-down choices into answer texts. Start requests the
 * provinces; ProvinsiSelectRespon stores the chosen id and the target drop-down, then GetKota
 * fills that drop-down when its reply arrives. One pair of done and error flags serves both
 * requests: done is lowered before posting, and the reply or failure sets error and raises done.
 * Option numbers index straight into the sorted reply, so the stored reply and the option texts
 * must be made together.
 */
#include "client/menu/survey/WilayahRequest.hpp"

#include <algorithm>
#include <cctype>
#include <functional>

#include "client/global/GlobalScriptScene.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TitleDataJson.hpp"
#include "platform/engine/Log.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/ui/Dropdown.hpp"

namespace {

void Popup(const std::string& message) {
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->ShowPopUpClose(message);
}

std::string Lower(const std::string& text) {
    std::string out = text;
    // tolower is undefined for negative values, which a plain char can hold, so characters pass as
    // unsigned char.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Posts `json` to the location endpoint: a readable reply, or the failure's text.
void Post(std::string json, std::function<void(const ResponWilayah&)> onReply, std::function<void(const std::string&)> onFailure) {
    net::HttpClient::Main().PostJson(DataCenter::urlDefinition.URL_GetLocation, std::move(json),
                                     [onReply, onFailure](const net::HttpResponse& response) {
                                         ResponWilayah reply;
                                         std::string why;
                                         // An HTTP error status whose body still parses goes to
                                         // onReply too; there the reply's own error field decides
                                         // between success and failure.
                                         if (!response.IsTransportError() && jsonrecord::ParseRecord(response.body, reply, &why)) {
                                             onReply(reply);
                                             return;
                                         }
                                         // The transport error comes first, then a success status
                                         // with a body that would not parse, and last the text of
                                         // an HTTP error status.
                                         onFailure(response.IsTransportError() ? response.transportError
                                                   : response.IsSuccess()      ? "unreadable answer: " + why
                                                                               : response.ErrorText());
                                     });
}

std::string AnswerText(const std::vector<Wilayah>& regions, int choice) {
    // The extra empty option has index size(), so it falls out of range and gives an empty text:
    // with 3 regions, that is option 3. Option 0 of a list starting with Bali, id 5, gives
    // "Bali,5".
    if (choice < 0 || choice >= static_cast<int>(regions.size())) return {};
    return regions[choice].name + "," + std::to_string(regions[choice].id);
}

} // namespace

void WilayahRequest::SortByName(std::vector<Wilayah>& regions) {
    // Stable, so names differing only in letter case keep the order of the reply.
    std::stable_sort(regions.begin(), regions.end(),
                     [](const Wilayah& a, const Wilayah& b) { return Lower(a.name) < Lower(b.name); });
}

std::vector<std::string> WilayahRequest::OptionTexts(const std::vector<Wilayah>& regions) {
    std::vector<std::string> texts;
    for (const Wilayah& region : regions) {
        std::string upper = region.name;
        std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        texts.push_back(std::move(upper));
    }
    // Because of this entry a loaded list is not empty even without regions, which CobaLagi relies
    // on.
    texts.emplace_back();
    return texts;
}

void WilayahRequest::Start() {
    _listNamaProvinsi.clear();
    _listNamaKota.clear();
    GetProvinsi();
}

void WilayahRequest::GetProvinsi() {
    _isDoneRequest = false;
    _listNamaProvinsi.clear();
    for (const auto& list : dropDownProvinsi)
        if (list) list->ClearOptions();
    // The handle lets the callbacks notice that this component was destroyed before the answer
    // came.
    engine::Handle<WilayahRequest> self(this);
    Post(
        jsonrecord::ToJsonText(StateRequest{}),
        [self](const ResponWilayah& reply) {
            WilayahRequest* live = self.Get();
            if (!live) return;
            if (reply.error.empty()) {
                live->_theResponProvinsi = reply;
                // Sorted before the texts are built, so that option i is detail[i] when a choice
                // comes back.
                SortByName(live->_theResponProvinsi.detail);
                live->_listNamaProvinsi = OptionTexts(live->_theResponProvinsi.detail);
                for (const auto& list : live->dropDownProvinsi) {
                    if (!list) continue;
                    list->ClearOptions();
                    list->AddOptions(live->_listNamaProvinsi);
                    // Starts on the empty option, so that every province is a change.
                    list->SetValueWithoutNotify(static_cast<int>(live->_listNamaProvinsi.size()) - 1);
                    list->interactable = true;
                }
                live->_isErrorRequest = false;
            } else {
                live->_isErrorRequest = true;
                Popup("Gagal mendapat provinsi : " + reply.message);
            }
            live->_isDoneRequest = true;
        },
        [self](const std::string& failure) {
            if (WilayahRequest* live = self.Get()) {
                live->_isDoneRequest = true;
                live->_isErrorRequest = true;
            }
            Popup("Gagal mendapat provinsi : " + failure);
        });
}

void WilayahRequest::GetKota() {
    _isDoneRequest = false;
    // Captured so that the callbacks can tell whether their province is still the chosen one. If
    // the player picks id 4 and then 7, the answer for 4 leaves lists and flags alone, and done
    // waits for the answer for 7.
    const int stateId = _provinsiID;
    engine::Handle<WilayahRequest> self(this);
    Post(
        jsonrecord::ToJsonText(CityRequest{"city", stateId}),
        [self, stateId](const ResponWilayah& reply) {
            WilayahRequest* live = self.Get();
            // A reply for a province chosen before the last one is dropped.
            if (!live || stateId != live->_provinsiID) return;
            if (reply.error.empty()) {
                live->_theResponKota = reply;
                SortByName(live->_theResponKota.detail);
                live->_listNamaKota = OptionTexts(live->_theResponKota.detail);
                if (ui::Dropdown* city = live->_dropDownKota.Get()) {
                    city->ClearOptions();
                    city->AddOptions(live->_listNamaKota);
                    city->interactable = true;
                    // The last index is the empty option, so picking even the first city is a
                    // change.
                    city->SetValueWithoutNotify(static_cast<int>(live->_listNamaKota.size()) - 1);
                }
                live->_isErrorRequest = false;
            } else {
                live->_isErrorRequest = true;
                Popup("Gagal mendapat kota : " + reply.message);
            }
            live->_isDoneRequest = true;
        },
        [self, stateId](const std::string& failure) {
            WilayahRequest* live = self.Get();
            if (!live || stateId != live->_provinsiID) return;
            live->_isDoneRequest = true;
            live->_isErrorRequest = true;
            Popup("Gagal mendapat kota : " + failure);
        });
}

void WilayahRequest::CobaLagi() {
    if (!_isDoneRequest || !_isErrorRequest) return;
    // GetProvinsi empties this list before posting, so an empty one means the provinces did not
    // arrive; otherwise the city request for the stored _provinsiID is repeated.
    if (_listNamaProvinsi.empty()) GetProvinsi();
    else GetKota();
}

std::string WilayahRequest::ProvinsiSelectRespon(int choice, ui::Dropdown* cityList) {
    const auto& provinces = _theResponProvinsi.detail;
    // The empty option ends here as well: no request is sent, and the city list is emptied and
    // locked.
    if (choice < 0 || choice >= static_cast<int>(provinces.size())) {
        _listNamaKota.clear();
        if (cityList) {
            cityList->ClearOptions();
            cityList->interactable = false;
        }
        return {};
    }
    // Stored before GetKota, whose reply fills the drop-down kept here.
    _dropDownKota = cityList;
    if (cityList) {
        cityList->ClearOptions();
        cityList->interactable = false;
    }
    _provinsiID = provinces[choice].id;
    _listNamaKota.clear();
    GetKota();
    return AnswerText(provinces, choice);
}

std::string WilayahRequest::KotaSelectRespon(int choice) const { return AnswerText(_theResponKota.detail, choice); }
