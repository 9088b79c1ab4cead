/*
 * Turns a passed ticket check into a running match. PlayEvent covers the screen and sends the
 * tier, ticket and mode from the shared record; OnTokenReply checks the answer, stores token and
 * orientation in the same record and runs the exit action. A failure shows a message and leaves
 * the exit action stored for another try.
 */
#include "client/menu/event/EventPropertyDuelDisplayer.hpp"

#include <fmt/format.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/GameDatabaseEntry.hpp"
#include "client/models/TemporaryData.hpp"
#include "client/service/AzureFunctionResponModel.hpp"
#include "client/service/CloudFunctionRoute.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Screen.hpp"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* kTokenFunction = "GenerateGameplayToken";

// Without the global scene object the message is dropped.
void ShowMessage(const std::string& message) {
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->ShowPopUpClose(message);
}

// A free function working on static data alone, so the reply can be handled even when the pop-up
// that asked is gone.
void OnTokenReply(const backend::ExecuteFunctionResult& result) {
    AzureFunctionResponModel respon;
    AzureFunctionResponModel::ReadResult(result, respon);
    if (!respon.IsSuccess()) {
        ShowMessage("Error = " + respon.message);
        return;
    }
    EventPropertyOnScore& record = TemporaryData::eventPropertyOnScore;
    const Json& detail = respon.detailJObject;
    auto game = DataCenter::gameDatabase.find(record.eventStructure.gameID);
    // Game and token are both checked before anything is written, so an unusable answer leaves the
    // record's token and orientation unchanged.
    if (game == DataCenter::gameDatabase.end() || !detail.is_object() || !detail.contains("token") ||
        !detail["token"].is_string()) {
        engine::Log::Warning("GenerateGameplayToken: the answer or the game " + record.eventStructure.gameID +
                             " cannot be used");
        ShowMessage("Gagal mengambil data, silahkan coba kembali.");
        return;
    }
    record.isPortrait = GameDatabaseEntry::IsPortraitScreen(game->second);
    record.tokenPlayEvent = detail["token"].get<std::string>();
    // Turned before the exit action runs, so the game is entered in its own orientation.
    engine::Screen::SetOrientation(record.isPortrait ? engine::ScreenOrientation::Portrait
                                                     : engine::ScreenOrientation::LandscapeLeft);
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->SetPopupWait(false);
    // Once: taken out before it runs.
    EventPropertyDuelDisplayer::Action exit = std::move(EventPropertyDuelDisplayer::_exitSceneAction);
    // A moved-from std::function has no guaranteed content, so it is emptied explicitly.
    EventPropertyDuelDisplayer::_exitSceneAction = nullptr;
    // Runs last and from the local variable, so an action that stores a new exit action does not
    // have it cleared afterwards.
    if (exit) exit();
}

} // namespace

void EventPropertyDuelDisplayer::PlayEvent() {
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->SetPopupWait(true, false);
    // Relies on BtnAction_PlayTicket having just written the ticket's currency to this record.
    const EventPropertyOnScore& record = TemporaryData::eventPropertyOnScore;
    Json parameters = {{"titleId", record.eventStructure.eventID},
                       {"propertyId", record.eventProperty.propertyId},
                       {"currencyId", ToString(record.ticketCostUsed.currencyType)},
                       {"mode", ToString(record.modeEvent)}};
    backend::Client().ExecuteFunction(
        CloudFunctionRoute::BuildRequest(kTokenFunction, &parameters, DataCenter::Config().playStreamToggle.generateToken),
        OnTokenReply, [](const backend::BackendError& error) {
            // Reached when the call itself fails; a reply that reports an error goes through
            // OnTokenReply instead.
            ShowMessage(fmt::format("Terjadi kesalahan pada server [{0}] , silahkan coba lagi.", error.errorCodeName));
        });
}
