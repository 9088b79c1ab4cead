#pragma once
// Signed in as Budi on the local backend, in the menu, with the demo game
// played as the test game: the missions, the daily reward, the quests, the
// tiers and the campaigns reached as a player taps them.
#include <string>
#include <vector>

#include "client/global/GlobalScriptScene.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/services/Analytics.hpp"
#include "platform/ui/Button.hpp"
#include "tests/support/match/MatchTest.hpp"

#include <nlohmann/json.hpp>

namespace menu_test {

class ProgressionFixture : public testing_support::MatchTest {
protected:
    static constexpr const char* kRoot = "CanvasMenuRoot/CanvasRootParent";
    static constexpr const char* kHome = "CanvasMainMenuEvent/MainScroll/Content";

    ProgressionFixture() : MatchTest(false) {}

    bool EnterMenuAsBudi() {
        if (!Boot() || !SignIn("AB12CD") || !EnterMenu()) return false;
        DataCenter::gameDatabase["game_catch"]["sceneName"] = testing_support::kTestGameScene;
        return true;
    }
    static bool Shown(const std::string& path) {
        engine::GameObject* go = Find(path);
        return go && go->activeInHierarchy();
    }
    static std::string Under(const std::string& path) { return std::string(kRoot) + "/" + path; }
    static bool Interactable(const std::string& path) {
        engine::GameObject* go = Find(path);
        auto* button = go ? go->GetComponent<ui::Button>() : nullptr;
        return button && button->interactable;
    }
    /// Calls of cloud function `function` so far.
    int Calls(const std::string& function) const {
        int count = 0;
        for (const auto& request : localBackend()->Requests()) {
            if (request.api != "ExecuteFunction") continue;
            const Json json = Json::parse(request.json, nullptr, false);
            if (json.is_object() && json.value("functionName", "") == function) ++count;
        }
        return count;
    }
    /// The parameter of the last call of `function`.
    Json LastParameter(const std::string& function) const {
        Json last;
        for (const auto& request : localBackend()->Requests()) {
            if (request.api != "ExecuteFunction") continue;
            const Json json = Json::parse(request.json, nullptr, false);
            if (json.is_object() && json.value("functionName", "") == function) last = json.value("functionParameter", Json());
        }
        return last;
    }
    static size_t EventCount(const char* name) { return services::Analytics::DefaultInstance().EventsNamed(name).size(); }
    /// The player's read-only (or user) data `key` as the server holds it.
    Json ServerData(const std::string& key, bool readOnly = true) {
        Json data;
        bool done = false;
        const auto ok = [&](const backend::GetUserDataResult& result) {
            if (const auto* record = result.data.Find(key)) data = Json::parse(record->value);
            done = true;
        };
        const auto failed = [&](const backend::BackendError&) { done = true; };
        const backend::GetUserDataRequest request{.keys = std::vector<std::string>{key}};
        if (readOnly) backend::Client().GetUserReadOnlyData(request, ok, failed);
        else backend::Client().GetUserData(request, ok, failed);
        RunUntil([&] { return done; }, 100);
        return data;
    }
    /// Calls `function` as the client would and waits for its answer; true on success.
    bool CallFunction(const std::string& function, const Json& parameter);
    /// The run-wide pop-up canvas (a pop-up or the wait overlay) is up.
    static bool Overlay() {
        GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
        return global && global->popUpCanvas && global->popUpCanvas->activeSelf();
    }
    static int Wallet(CURRENCY currency) { return DataCenter::playerInfo.playerCurrency.GetCurrencyValue(currency); }
    static int Item(const char* itemId) { return DataCenter::playerInfo.GetItemRemainingUse(itemId); }
    /// The envelope of a cloud function's answer.
    static Json Envelope(int code, const std::string& message, Json detail = Json::object()) {
        return Json{{"code", code}, {"message", message}, {"detail", std::move(detail)}};
    }
};

} // namespace menu_test
