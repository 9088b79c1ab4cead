/*
 * Brings a signed-in player to a filled prize tab and lets tests read what is on it. OpenPrizeTab
 * boots, signs in, enters the menu and clicks the tab in that order, stops at the first step that
 * fails, and then polls until the list is ready. That polling and CardPath both rest on Cards,
 * which walks the list's children anew at each call. Balance reads the client's wallet while
 * ServerBalance asks the backend, so a test can tell whether the two agree.
 */
#include "tests/client/menu/PrizeFixture.hpp"

#include "client/global/GlobalScriptScene.hpp"
#include "client/menu/prize/HadiahManager.hpp"
#include "client/menu/prize/HadiahVoucherClass.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/services/Analytics.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/EventSystem.hpp"

namespace menu_test {

bool PrizeFixture::OpenPrizeTab() {
    if (!Boot() || !SignIn("AB12CD") || !EnterMenu()) return false;
    if (!Click(kPrizeTabButton)) return false;
    // The click just starts the load. Ready means that no inventory request is running, the
    // loading marker is hidden and the first card is active. An inventory without cards never
    // meets this, so the wait runs out.
    return RunUntil([] {
        engine::GameObject* tab = Find(kTab);
        HadiahManager* manager = tab ? tab->GetComponent<HadiahManager>() : nullptr;
        return manager && !manager->_onGetInven && !manager->objLoading->activeSelf() && !Cards().empty() &&
               Cards().front()->gameObject()->activeSelf();
    }, 600);
}

std::vector<HadiahVoucherClass*> PrizeFixture::Cards() {
    std::vector<HadiahVoucherClass*> cards;
    engine::GameObject* tab = Find(kTab);
    HadiahManager* manager = tab ? tab->GetComponent<HadiahManager>() : nullptr;
    if (!manager || !manager->parentContentHadiah) return cards;
    for (int i = 0; i < manager->parentContentHadiah->childCount(); ++i) {
        engine::GameObject* child = manager->parentContentHadiah->GetChild(i)->gameObject();
        // A card marked for destruction can still be a child for the moment; counting it would
        // make a list that was just cleared look full.
        if (child->isDestroyPending()) continue;
        if (auto* card = child->GetComponent<HadiahVoucherClass>()) cards.push_back(card);
    }
    return cards;
}

std::string PrizeFixture::CardPath(const std::string& itemId) {
    // The first match wins, so a second voucher of the same item id is not reachable this way. The
    // new name stays on the object, so the path holds until the list is rebuilt.
    for (HadiahVoucherClass* card : Cards())
        if (card->_voucherItem.itemId == itemId) {
            // Cards are all named "Voucher": give the one asked for a name of its own.
            card->gameObject()->name = "Voucher_" + itemId;
            return std::string(kTab) + "/ScrollVoucher/Content/" + card->gameObject()->name;
        }
    return {};
}

bool PrizeFixture::Shown(const std::string& path) {
    engine::GameObject* go = Find(path);
    return go && go->activeInHierarchy();
}

void PrizeFixture::ClosePopUp() {
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    if (global && global->btnTutupPopUpPortrait) ui::EventSystem::Click(global->btnTutupPopUpPortrait->gameObject());
    Step();
}

int PrizeFixture::Balance(CURRENCY currency) { return DataCenter::playerInfo.playerCurrency.GetCurrencyValue(currency); }

int PrizeFixture::ServerBalance(const std::string& code) {
    // -1 stands for no answer yet. A currency missing from the inventory counts as 0, while an
    // error leaves -1, which is returned once the wait runs out.
    int balance = -1;
    backend::Client().GetUserInventory({}, [&](const backend::GetUserInventoryResult& result) {
        const int* found = result.virtualCurrency.Find(code);
        balance = found ? *found : 0;
    }, [](const backend::BackendError&) {});
    RunUntil([&] { return balance >= 0; }, 60);
    return balance;
}

bool PrizeFixture::HasResourceEvent(const std::string& type, const std::string& code, int64_t value,
                                    const std::string& source) {
    for (const auto& event : services::Analytics::DefaultInstance().EventsNamed("resource_change")) {
        // Gives an empty string for a parameter that is absent or not text, so such an event fails
        // the comparison instead of throwing.
        auto text = [&](const char* name) {
            const auto* p = event.Find(name);
            return p && std::holds_alternative<std::string>(p->value) ? std::get<std::string>(p->value) : std::string();
        };
        const auto* amount = event.Find("value");
        if (text("type") == type && text("virtual_currency_name") == code && text("source") == source && amount &&
            std::holds_alternative<int64_t>(amount->value) && std::get<int64_t>(amount->value) == value)
            return true;
    }
    return false;
}

} // namespace menu_test
