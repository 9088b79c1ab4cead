/*
 * Sends a challenge to a friend or starts the match of an existing one, both from the event and
 * tier held in TemporaryData::eventPropertyOnScore. For a battle, SetupBattleChallenge fills that
 * record and stores the lobby and opponent; PlayEvent then requests a token, completes the record
 * and opens the game scene. The inherited flag admits one request at a time: it drops when a call
 * starts and is raised again by either callback. As the panel may be gone by then, the callbacks
 * reach it through a handle.
 */
#include "client/menu/friends/EventPropertyChallengeDisplayer.hpp"

#include "client/global/GlobalScriptScene.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/menu/friends/FriendCalls.hpp"
#include "client/menu/friends/FriendChallengeManager.hpp"
#include "client/menu/friends/FriendMainPanelManager.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/EventPropertyData.hpp"
#include "client/models/GameDatabaseEntry.hpp"
#include "client/models/TemporaryData.hpp"
#include "client/service/AzureFunctionResponModel.hpp"
#include "client/service/CloudFunctionRoute.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/JsonRecord.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Screen.hpp"

void EventPropertyChallengeDisplayer::SetupBattleChallenge(const std::string& titleId, const std::string& propertyId,
                                                           const std::string& lobbyId, const std::string& gameName,
                                                           const std::string& opponentId) {
    _playfabOpponentId = opponentId;
    // Opens the gate for PlayEvent, whatever an earlier use of this panel left behind.
    flag = true;
    EventPropertyOnScore& record = TemporaryData::eventPropertyOnScore;
    auto event = DataCenter::eventDataList.find(titleId);
    if (event != DataCenter::eventDataList.end()) record.eventStructure = event->second;
    PropertyEventUnit tier;
    // The tiers are found through the event's eventPropertyRefId, so the event must be in the
    // record before this lookup. Without a tier list for it, a default PropertyEventUnit is shown.
    auto tiers = DataCenter::eventPropertyData.find(record.eventStructure.eventPropertyRefId);
    if (tiers != DataCenter::eventPropertyData.end()) tier = tiers->second.GetPropertyById(propertyId);
    SetProperty(tier);
    record.modeEvent = MODE_EVENT::challenge;
    record.gameName = gameName;
    // Kept for PlayEvent, which sends it as the lobby of the match.
    _lobbyId = lobbyId;
    gameObject()->SetActive(true);
}

void EventPropertyChallengeDisplayer::BtnAction_ChallengeFriend() {
    menu::Click();
    // While an invitation is under way, a press gives the click and nothing more.
    if (!flag) return;
    PF_SendChallenge();
}

void EventPropertyChallengeDisplayer::PF_SendChallenge() {
    flag = false;
    friends::Wait(true);
    const EventPropertyOnScore& record = TemporaryData::eventPropertyOnScore;
    // The ids are taken at the moment of sending: event and tier from the shared record, the
    // friend from the static id of the invite panel.
    Json parameter{{"titleId", record.eventStructure.eventID},
                   {"propertyId", record.eventProperty.propertyId},
                   {"friendId", FriendChallengeManager::friendId}};
    engine::Handle<EventPropertyChallengeDisplayer> self(this);
    friends::Call(
        CONSTANT_VARIABLE::FUNC_AZURE_FRIENDS_CHALLENGE_INVITE, &parameter,
        [self](const AzureFunctionResponModel& respon) {
            EventPropertyChallengeDisplayer* live = self.Get();
            // The flag and the wait screen are restored before the outcome is examined, so a
            // refused challenge can be sent again.
            if (live) live->flag = true;
            friends::Wait(false);
            if (!respon.IsSuccess()) {
                friends::Popup("Error = " + friends::Outside(respon.message));
                return;
            }
            friends::Popup("Tantangan berhasil dikirim, menunggu lawan untuk menerima.");
            if (live) live->gameObject()->SetActive(false);
            // The invite panel and the friends tab are looked up afresh rather than reached
            // through this pop-up, so they are updated even if it has been destroyed meanwhile.
            if (auto* invite = engine::GameObject::FindObjectOfType<FriendChallengeManager>()) invite->gameObject()->SetActive(false);
            if (auto* tab = engine::GameObject::FindObjectOfType<FriendMainPanelManager>(true))
                if (tab->redNotifChallenge) tab->redNotifChallenge->SetActive(true);
        },
        [self](const backend::BackendError& error) {
            if (EventPropertyChallengeDisplayer* live = self.Get()) live->flag = true;
            friends::Wait(false);
            friends::Popup(friends::ServerErrorText(error));
        });
}

void EventPropertyChallengeDisplayer::PlayEvent() {
    // A second press during the token request is dropped without a click sound, since the test
    // comes first.
    if (!flag) return;
    flag = false;
    menu::Click();
    friends::Wait(true);
    const EventPropertyOnScore& record = TemporaryData::eventPropertyOnScore;
    // The mode is read from the record, where SetupBattleChallenge has put challenge. The context
    // leaves eventId empty and identifies the match by its lobbyId.
    Json parameters = {{"titleId", record.eventStructure.eventID},
                       {"propertyId", record.eventProperty.propertyId},
                       {"currencyId", ToString(record.ticketCostUsed.currencyType)},
                       {"mode", ToString(record.modeEvent)},
                       {"context", {{"eventId", ""}, {"lobbyId", _lobbyId}}}};
    engine::Handle<EventPropertyChallengeDisplayer> self(this);
    backend::Client().ExecuteFunction(
        CloudFunctionRoute::BuildRequest(CONSTANT_VARIABLE::FUNC_AZURE_PLAYEVENT, &parameters,
                                         DataCenter::Config().playStreamToggle.generateToken),
        [self](const backend::ExecuteFunctionResult& result) {
            EventPropertyChallengeDisplayer* live = self.Get();
            if (live) live->flag = true;
            AzureFunctionResponModel respon;
            AzureFunctionResponModel::ReadResult(result, respon);
            const Json& detail = respon.detailJObject;
            // The order of the tests matters: the key is looked for only in an object, and its
            // value is read only once it is known to exist and to be a string.
            const bool hasToken = detail.is_object() && detail.contains("token") && detail["token"].is_string() &&
                                  !detail["token"].get<std::string>().empty();
            if (!respon.IsSuccess() || !hasToken) {
                // A success without a token cannot start a match either.
                if (respon.IsSuccess()) engine::Log::Warning("GenerateGameplayToken: a challenge answer without a token");
                friends::Wait(false);
                friends::Popup("Terjadi kesalahan pada server : " + friends::Outside(respon.message));
                return;
            }
            EventPropertyOnScore& record = TemporaryData::eventPropertyOnScore;
            // The game is looked up before the record is changed, so an unknown game leaves the
            // stored token, the opponent and the screen orientation as they were.
            auto game = DataCenter::gameDatabase.find(record.eventStructure.gameID);
            if (game == DataCenter::gameDatabase.end()) {
                engine::Log::Warning("Challenge: no game " + record.eventStructure.gameID + " in the game database");
                friends::Wait(false);
                friends::Popup("Terjadi kesalahan pada server : " + friends::Outside(respon.message));
                return;
            }
            // The match goes on even if the panel is gone; the opponent id is then empty, as it
            // was held by the panel alone.
            record.opponentId = live ? live->_playfabOpponentId : std::string();
            record.isPortrait = GameDatabaseEntry::IsPortraitScreen(game->second);
            record.tokenPlayEvent = detail["token"].get<std::string>();
            // The loading delay is chosen by orientation, so isPortrait has to be set before this
            // line. A portrait game gets the portrait delay and Portrait, any other the landscape
            // delay and LandscapeLeft.
            TemporaryData::delayLoadingScene = GameDatabaseEntry::GetLoadingDelay(record.isPortrait);
            engine::Screen::SetOrientation(record.isPortrait ? engine::ScreenOrientation::Portrait
                                                             : engine::ScreenOrientation::LandscapeLeft);
            friends::Wait(false);
            // Reached only with a token and a known game. The earlier returns keep the menu's
            // references, so the player can go on using the menu after a failure.
            menu::ReleaseMenuReferences();
            if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get())
                global->OpenLoadingScreen(DataCenter::GetSceneGameName(record.eventStructure.gameID), true);
        },
        [self](const backend::BackendError& error) {
            // A failed request raises the flag as well; otherwise the play button would stay dead
            // until the next setup.
            if (EventPropertyChallengeDisplayer* live = self.Get()) live->flag = true;
            friends::Wait(false);
            friends::Popup(friends::ServerErrorText(error));
        });
}
