/*
 * Gives the prize screens their shared pop-up, wait overlay, catalog lookup, currency credit and
 * web request. GrantBundle finds the item through FindItem and pays through Credit; PostEnvelope
 * reduces a request's outcome to one of two callbacks. The functions keep no state of their own,
 * and Popup and Wait do nothing while GlobalScriptScene has no instance.
 */
#include "client/menu/prize/PrizeActions.hpp"

#include <utility>

#include "client/behaviour/CurrencyEffect.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "platform/backend/CatalogItem.hpp"
#include "client/models/TitleDataJson.hpp"
#include "platform/engine/JsonRecord.hpp"
#include "platform/engine/Log.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/ui/RichText.hpp"

namespace prize {

void Popup(std::string_view message, std::function<void()> onClose) {
    // Without the run-wide object the message is dropped and onClose is not called.
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->ShowPopUpClose(message, std::move(onClose));
}

std::string Outside(std::string_view text) {
    return text.find('<') == std::string_view::npos ? std::string(text) : ui::RichText::Escape(text);
}

void Wait(bool shown) {
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->SetPopupWait(shown);
}

const backend::CatalogItem* FindItem(const std::optional<DataCenter::Catalog>& catalog, const std::string& itemId) {
    const backend::CatalogItem* item = catalog ? catalog->Find(itemId) : nullptr;
    if (!item) engine::Log::Warning("Prize item " + itemId + " is not in its catalog");
    return item;
}

void Credit(const OrderedDict<int>& grant, const std::string& source) {
    // An empty grant sends no event but still reaches ShowCurrencyEffect.
    for (const auto& [code, amount] : grant)
        AnalyticEventModel::SendResourceChangeData(ANAL_RESOURCE_CHANGE::ResourceGain, code, amount, source);
    CurrencyEffect::ShowCurrencyEffect(grant);
}

bool GrantBundle(const std::optional<DataCenter::Catalog>& catalog, const std::string& itemId,
                 const std::string& source) {
    const backend::CatalogItem* item = FindItem(catalog, itemId);
    if (!item) return false;
    OrderedDict<int> grant;
    // An item without a bundle pays nothing yet counts as success, since only a missing item
    // returns false.
    if (item->bundle)
        for (const auto& [code, amount] : item->bundle->bundledVirtualCurrencies) grant.Set(code, amount);
    Credit(grant, source);
    return true;
}

void PostEnvelope(const std::string& url, std::string json, std::function<void(const BasicResponFirebase&)> onAnswer,
                  std::function<void(const std::string&)> onFailure) {
    net::HttpClient::Main().PostJson(url, std::move(json), [onAnswer, onFailure](const net::HttpResponse& response) {
        BasicResponFirebase answer;
        std::string why;
        // The HTTP status is not looked at, so an error status with a readable envelope goes to
        // onAnswer, and the caller must check IsSuccess itself.
        if (!response.IsTransportError() && jsonrecord::ParseRecord(response.body, answer, &why)) {
            onAnswer(answer);
            return;
        }
        // The parser's reason is given only for a success status; a failed status reports its own
        // error text.
        const std::string failure = response.IsTransportError() ? response.transportError
                                    : response.IsSuccess()      ? "unreadable answer: " + why
                                                                : response.ErrorText();
        onFailure(failure);
    });
}

} // namespace prize
