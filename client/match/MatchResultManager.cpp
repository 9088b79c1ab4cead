/*
 * Registers a finished match with the backend, waits for its outcome from the realtime database,
 * shows the result and then leads to the next match or the menu. Start sends the score and
 * attaches the listener; the registration answer starts the countdown coroutine, which also needs
 * ShowUIScore before it proceeds. Two flags steer that coroutine: _isDoneMatchmaking says the
 * outcome is stored, breakAllResultMatch that the player is moving on. The match data shared
 * through TemporaryData carries the play token and ticket cost from one match to the next, so
 * registration must be answered before a new ticket is written there.
 */
#include "client/match/MatchResultManager.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "client/ads/AppLovinInterstitialManager.hpp"
#include "client/ads/AppLovinManager.hpp"
#include "client/brand/BrandPlacementOnGame.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/match/AbilityManager.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/match/MatchContent.hpp"
#include "client/match/ResultScreenParts.hpp"
#include "client/menu/InsufficientTicketDisplayer.hpp"
#include "client/menu/MenuSceneV2Manager.hpp"
#include "client/menu/lottery/LotteryKeyDisplayer.hpp"
#include "client/menu/onboarding/OnBoardingGameManager.hpp"
#include "client/menu/profile/ProfileAvatarFrameSelfLoader.hpp"
#include "client/models/AddressLocationMenu.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/GameTimeAnalytic.hpp"
#include "client/models/TemporaryData.hpp"
#include "client/models/TitleDataJson.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "client/service/AzureFunctionResponModel.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/render/Animation.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace {

// May be null, so callers test the result before using it.
GlobalScriptScene* Global() { return GlobalScriptScene::Instance.Get(); }

void Click() {
    if (GlobalScriptScene* global = Global()) global->PlayDefaultClickButton();
}

void PopUp(const std::string& message) {
    if (GlobalScriptScene* global = Global()) global->ShowPopUpClose(message);
}

// An empty handle is skipped, so a template may leave out a panel without breaking the screen.
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(const engine::Handle<ui::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// Only the space character is removed: "Gold Cup" becomes "GoldCup", while tabs and line breaks
// stay.
std::string WithoutSpaces(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

// A live reference to static data, not a copy. A token or ticket written through it is what the
// next match's registration reads.
EventPropertyOnScore& Match() { return TemporaryData::eventPropertyOnScore; }

bool OnBoardingComplete() { return DataCenter::playerInfo.onBoardingCheckpoint.isAllComplete; }

// The direct route of a cloud function for the signed-in player.
backend::ExecuteFunctionRequest FunctionRequest(const char* name, const Json& parameter, bool playStream) {
    // The entity is read when the request is built, so a retry uses whoever is signed in at that
    // moment. The parameter travels as JSON text.
    backend::ExecuteFunctionRequest request;
    request.entity = backend::Client().CurrentEntity();
    request.functionName = name;
    request.functionParameter = parameter.dump();
    request.generatePlayStreamEvent = playStream;
    return request;
}

// ReadResult takes a whole ExecuteFunctionResult, while the callbacks here pass on only its text,
// so the text is wrapped again before parsing.
AzureFunctionResponModel ReadEnvelope(const std::string& functionResult) {
    backend::ExecuteFunctionResult result;
    result.functionResult = functionResult;
    AzureFunctionResponModel envelope;
    AzureFunctionResponModel::ReadResult(result, envelope);
    return envelope;
}

} // namespace

// ---- Creation and start ----------------------------------------------------

void MatchResultManager::Awake() {
    // These flags must be down before Start: a leftover IsDoneRegisterMatch or
    // OnProgressRegisterMatch would make PF_RegisterMatch return at once, and a leftover _flag
    // would drop the outcome.
    _isShowUIResult = _isDoneMatchmaking = breakAllResultMatch = false;
    IsDoneRegisterMatch = OnProgressRegisterMatch = _flag = false;
    matchResultData.clear();
    _fbRef = {};
    if (!_thisCanvasGroup) _thisCanvasGroup = GetComponent<ui::CanvasGroup>();
    if (!_thisAnimation) _thisAnimation = GetComponent<render::Animation>();
    _thisCanvas = GetComponent<ui::Canvas>();

    if (auto* brand = engine::GameObject::FindObjectOfType<BrandPlacementOnGame>()) brand->SendAnalytic();

    _gameIcon = result_screen::LoadGameIcon(this, gameIcon);
    // Invoke finds these by name, so the strings must match the ones passed in Start and
    // PF_UpdateOnBoarding.
    DefineInvokable("LoadInterstitialAds", [this] { LoadInterstitialAds(); });
    DefineInvokable("PF_UpdateOnBoarding", [this] { PF_UpdateOnBoarding(); });
}

void MatchResultManager::Start() {
    TemporaryData::AdsIntersitialCounter += 1;
    SetActive(objectDefaultBanner, DataCenter::Config().defaultBannerToggle.endResult);
    // The score is normalized before CurrentScore is read below; without a score manager the match
    // counts as 0.
    GameScoreManagerPVP* score = GameScoreManagerPVP::Instance.Get();
    if (score) score->NormalizeScore();
    SetActive(btnTP, DataCenter::shopData.activatePlatinumTicket);

    const EventPropertyOnScore& match = Match();
    scoreTemp = score ? score->CurrentScore.Get() : 0;
    SetText(txtGameName, match.gameName);
    SetText(txtModeName, match.eventProperty.propertyName);
    const auto replayLabel = [](CURRENCY ticket, int price) {
        return DataCenter::GetFormatStringCurrency(
            ticket, fmt::format("Main pertandingan baru {0}", DataCenter::GetFormatDecimalNumber(price)), 60);
    };
    SetText(txtTicketTG, replayLabel(CURRENCY::TG, match.eventProperty.ticketCost.TG));
    SetText(txtTicketTP, replayLabel(CURRENCY::TP, match.eventProperty.ticketCost.TP));
    SetText(txtPrizeValuePending, DataCenter::GetFormatStringCurrency(
                                      CURRENCY::MC, DataCenter::GetFormatDecimalNumber(match.eventProperty.prizePool), 75));
    // Has to run before the onboarding branch raises scoreTemp. With a score of 40 the profile
    // gets 40, while the registration and the statistics get 100.
    if (profileSelf) profileSelf->SetAttribut(scoreTemp);
    if (_thisCanvas) _thisCanvas->worldCamera = engine::Handle<engine::Camera>(engine::Camera::main());

    if (!OnBoardingComplete()) {
        // A new player's first match counts at least 100; the screen shows the real score.
        if (scoreTemp <= 100) scoreTemp = 100;
        auto& checkPoints = DataCenter::playerInfo.onBoardingCheckpoint.checkPoint;
        // Looked up first, so that playing again before onboarding is complete does not add the
        // checkpoint twice.
        if (std::find(checkPoints.begin(), checkPoints.end(), "checkPoint1") == checkPoints.end())
            checkPoints.push_back("checkPoint1");
        PF_UpdateOnBoarding();
    }
    // Comes after the onboarding branch because the request takes scoreTemp as it stands now.
    PF_RegisterMatch();

    GlobalScriptScene* global = Global();
    if (global && global->zeltoRTDBRef.IsValid()) {
        _fbRef = global->zeltoRTDBRef.Child("client").Child("result").Child(DataCenter::playerInfo.playfabID);
        // The listener holds a handle and tests it on each call, since a value may be delivered
        // when the screen is already gone.
        engine::Handle<MatchResultManager> self(this);
        _listenerId = _fbRef.AddValueChanged([self](const services::ValueChangedEventArgs& args) {
            if (self) self->FB_ValueChange(args);
        });
    } else {
        engine::Log::Warning("MatchResultManager: no realtime database; the outcome cannot arrive");
    }

    // Sends the same scoreTemp as the registration, so a new player's raised score appears here
    // too.
    AnalyticEventModel::SendMatchStatisticData(scoreTemp, TemporaryData::durationGameOnly, TemporaryData::durationPauseGame,
                                               AbilityManager::UsedAbility,
                                               GameTimeAnalytic{static_cast<int>(TemporaryData::timeLocalGameCalculation)}
                                                   .ToJsonText());
    Invoke("LoadInterstitialAds", 2.0f);
    // A handle, not a pointer: the pop-up's button may outlive this screen.
    engine::Handle<MatchResultManager> self(this);
    InsufficientTicketDisplayer::SetAction([self] {
        if (self) self->ExitSceneGame(CONSTANT_VARIABLE::SLOT_SCENE);
    });
}

// Releases the coroutine in EnumActivateButtonNavigation, which waits for _isShowUIResult. This
// call and the registration answer may come in either order; the countdown starts once both are
// there.
void MatchResultManager::ShowUIScore() {
    _isShowUIResult = true;
    if (_thisAnimation) _thisAnimation->Play(ANIM_FADE_IN);
    if (_thisCanvas) _thisCanvas->SetEnabled(true);
}

void MatchResultManager::SetResultMatch() { MenuSceneV2Manager::DRefreshCurrencyUI.Invoke(); }

// After ExitSceneGame this runs the same two clean-up steps a second time, so both have to
// tolerate being repeated.
void MatchResultManager::OnDestroy() {
    // Quitting with the back key destroys the screen without ExitSceneGame.
    StopListening();
    ReleaseGameIcon();
}

// ---- Registration ----------------------------------------------------------

void MatchResultManager::PF_UpdateOnBoarding() {
    // Counted down per call, not per failure. With 3 left, the calls leave 2, 1 and 0, so a third
    // failure schedules no further attempt.
    _retryCount -= 1;
    engine::Handle<MatchResultManager> self(this);
    DataCenter::playerInfo.onBoardingCheckpoint.PF_UpdateOnboardingData([self](bool ok) {
        if (!ok && self && self->_retryCount > 0) self->Invoke("PF_UpdateOnBoarding", 2.0f);
    });
}

void MatchResultManager::PF_RegisterMatch() {
    // At most one registration is under way, and none follows an answered one. The buttons and the
    // delayed retry rely on this and call without checking first.
    if (IsDoneRegisterMatch || OnProgressRegisterMatch) return;
    OnProgressRegisterMatch = true;
    SetActive(objWaitPanel, true);
    // The token names the match to the server. FB_ValueChange later accepts only an outcome that
    // carries this same token.
    const Json parameter{{"score", scoreTemp}, {"token", Match().tokenPlayEvent}};
    engine::Handle<MatchResultManager> self(this);
    backend::Client().ExecuteFunction(
        FunctionRequest(CONSTANT_VARIABLE::FUNC_AZURE_REGISTERMATCH, parameter,
                        DataCenter::Config().playStreamToggle.registerMatch),
        [self](const backend::ExecuteFunctionResult& result) {
            if (self) self->OnRegisterAnswer(result.functionResult.value_or(""));
        },
        [self](const backend::BackendError& error) {
            if (self) self->OnRegisterFailure(error.errorCodeName);
        });
}

// Any answer ends the registration phase, a refusal included: the buttons then leave or replay
// instead of registering again, and the countdown starts. The ticket, quest and analytics steps
// below need a successful envelope.
void MatchResultManager::OnRegisterAnswer(const std::string& functionResult) {
    SetActive(objWaitPanel, false);
    IsDoneRegisterMatch = true;
    OnProgressRegisterMatch = false;
    // Started once per screen, because IsDoneRegisterMatch, set above, keeps PF_RegisterMatch from
    // sending another request.
    StartCoroutine(EnumActivateButtonNavigation());

    const AzureFunctionResponModel envelope = ReadEnvelope(functionResult);
    if (!envelope.IsSuccess()) {
        PopUp(MSG_SERVER_ERROR + envelope.message + ", silahkan coba kembali.");
        return;
    }
    const EventPropertyOnScore& match = Match();
    // try_emplace adds rank 0 only for a board not yet known; a rank already stored stays as it
    // is.
    if (const std::string& board = match.eventStructure.leaderboardID; !board.empty())
        DataCenter::playerInfo.rankLeaderboardPlayer.try_emplace(board, 0);
    // The server has spent the ticket: the local wallet follows only now.
    const TicketCostUsed ticket = match.ticketCostUsed;
    DataCenter::playerInfo.playerCurrency.UpdateCurrencyValue(ticket.currencyType, ticket.currencyCost, CHANGE_TYPE::DEC, true);
    DataCenter::playerInfo.newbieQuest.CheckQuestProgress("playMatch", 1, QUEST_TYPE::ACTION);
    if (GlobalScriptScene* global = Global()) global->SetPopupWait(false);
    // Invoked after the wallet update, so that listeners redraw with the reduced balance.
    MenuSceneV2Manager::DRefreshCurrencyUI.Invoke();
    AnalyticEventModel::SendResourceChangeData(ANAL_RESOURCE_CHANGE::ResourceLoss, ToString(ticket.currencyType),
                                               ticket.currencyCost, AnalyticSource(), "");
}

void MatchResultManager::OnRegisterFailure(const std::string& errorName) {
    // Cleared before the retry is scheduled, or PF_RegisterMatch would take the failed call as
    // still running and return.
    OnProgressRegisterMatch = false;
    _retryCountRegis -= 1;
    // With 3 attempts left, the first two failures leave 2 and 1 and retry after a second; the
    // third leaves 0 and goes on to the pop-up.
    if (_retryCountRegis > 0) {
        StartCoroutine(EnumRetryRegis());
        return;
    }
    SetActive(objWaitPanel, false);
    // Refilled so that a later press on exit or replay, which registers again while no answer has
    // come, gets a full series of attempts.
    _retryCountRegis = REGISTER_ATTEMPTS;
    SetActive(btnClose, true);
    PopUp(fmt::format(fmt::runtime(MSG_SERVER_RETRY), errorName));
}

// The wait panel stays up during the pause. If a button press has started a registration
// meanwhile, the guard in PF_RegisterMatch turns this call into nothing.
engine::Routine MatchResultManager::EnumRetryRegis() {
    co_await engine::WaitForSeconds(1.0f);
    PF_RegisterMatch();
}

// ---- Outcome ---------------------------------------------------------------

void MatchResultManager::FB_ValueChange(const services::ValueChangedEventArgs& args) {
    if (args.databaseError) {
        engine::Log::Warning("MatchResultManager: realtime database: " + args.databaseError->message);
        return;
    }
    // _flag means an outcome was already accepted or the screen is being left; later values are
    // ignored. A missing value is no outcome yet.
    if (_flag || !args.rawJsonValue) return;
    const Json value = jsonrecord::ParseJson(*args.rawJsonValue);
    if (value.is_discarded() || !value.is_object() || value.empty()) return;
    MatchResult result;
    std::string why;
    if (!jsonrecord::FromJson(value, result, &why)) {
        // A bad value is skipped; the listener waits for the next one.
        engine::Log::Warning("MatchResultManager: unreadable match outcome ignored: " + why);
        return;
    }
    // The path belongs to the player, not to one match, so it can still hold the outcome of an
    // earlier match. The token tells them apart.
    if (result.token != Match().tokenPlayEvent) return;
    _flag = true;
    theResult = std::move(result);
    // Raised after theResult is filled, since the waiting coroutine goes on to show the result as
    // soon as it sees this flag.
    _isDoneMatchmaking = true;
}

// The clash sounds only while the outcome is still open after 1.7 seconds; an earlier outcome
// makes it pointless.
engine::Routine MatchResultManager::EnumSwordClip() {
    co_await engine::WaitForSeconds(1.7f);
    if (_isDoneMatchmaking) co_return;
    if (GlobalScriptScene* global = Global()) global->PlayAudioSFX1(global->clipSwordClash);
}

// Runs the screen from the countdown to the result: wait for the score screen, count down, open
// the navigation, then wait for the outcome or for the player to move on.
engine::Routine MatchResultManager::EnumActivateButtonNavigation() {
    co_await engine::WaitUntil([this] { return _isShowUIResult; });
    StartCoroutine(EnumSwordClip());
    // Without a parent set in the template, the particle is placed under this screen's own
    // transform.
    if (!refSwordParticle.empty())
        content::TemplateCatalog::Main().InstantiateAsync(refSwordParticle, swordParent ? swordParent.Get() : transform());
    SetActive(matchmakingWaitPanel, true);
    _counter = COUNTDOWN_START;
    // Counting from 5 with the outcome already there: 5 is shown and leaves 4, 4 is shown and
    // leaves 3, and 3 is below 4, so the loop ends after two seconds.
    while (_counter > 0) {
        SetText(txtCounterWait, std::to_string(_counter));
        co_await engine::WaitForSeconds(1.0f);
        _counter -= 1;
        // An outcome that is there ends the count early, after 5 and 4 at least.
        if (_isDoneMatchmaking && _counter < 4) _counter = 0;
    }
    SetActive(matchmakingWaitPanel, false);
    SetActive(downPanel, true);
    // Navigation opens before the wait below, which has no time limit; the player can leave while
    // the outcome is pending.
    SetActive(btnClose, true);
    // Replay is offered neither after a challenge match nor to a player still in onboarding.
    SetActive(panelButtonPlay, Match().modeEvent != MODE_EVENT::challenge && OnBoardingComplete());
    if (_thisCanvasGroup) _thisCanvasGroup->alpha = 1.0f;
    if (lotteryKey) lotteryKey->ShowKeyLotteryInfo(Match().eventProperty.lotteryKey);
    co_await engine::WaitUntil([this] { return _isDoneMatchmaking || breakAllResultMatch; });
    // Skipped when the wait ended because the player is leaving or has picked a ticket, even if
    // the outcome has arrived as well.
    if (!breakAllResultMatch) SetResultMatch();
}

// Does nothing once onboarding is complete. The guide is optional, so a failed load leaves the
// result screen usable without it.
void MatchResultManager::SpawnOnBoardingGame() {
    if (OnBoardingComplete()) return;
    const char* key = Match().isPortrait ? ONBOARDING_VERTI : ONBOARDING_HORI;
    auto handle = content::TemplateCatalog::Main().InstantiateAsync(key);
    engine::Handle<MatchResultManager> self(this);
    OnMatchTemplate(handle, this, key, MatchTemplateNeed::Optional, [self](engine::GameObject* guide) {
        OnBoardingGameManager* manager = guide ? guide->GetComponentInChildren<OnBoardingGameManager>() : nullptr;
        if (!manager) return;
        // Goes straight to the menu, without the question that BtnAction_Exit asks first.
        manager->backToMenu = [self] {
            if (self) self->ExitSceneGame(CONSTANT_VARIABLE::MENU_SCENE);
        };
    });
}

// Joins event, mode and game into one label: event "ev1", mode "Gold Cup" and game "Ball Run" give
// "ev1_GoldCup_BallRun". The event id keeps its spaces, if it has some.
std::string MatchResultManager::AnalyticSource() {
    const EventPropertyOnScore& match = Match();
    return match.eventStructure.eventID + "_" + WithoutSpaces(match.eventProperty.propertyName) + "_" +
           WithoutSpaces(match.gameName);
}

void MatchResultManager::SendAnalyticResource(const std::string& playerId, int amount) {
    AnalyticEventModel::SendResourceChangeData(ANAL_RESOURCE_CHANGE::ResourceGain, "MC", amount, AnalyticSource(), playerId);
}

const engine::Color MatchResultManager::kDarkText = engine::Color::FromBytes(33, 52, 61);
const engine::Color MatchResultManager::kPaleText = engine::Color::FromBytes(197, 203, 206);

// True means the player's own row was found. The opponent's index is not checked here, so a caller
// must test it for -1 before using it as an index.
bool MatchResultManager::OutcomeRows(int& selfIndex, int& opponentIndex) const {
    selfIndex = opponentIndex = -1;
    if (!theResult.match || theResult.result.empty()) return false;
    theResult.GetResultIndex(selfIndex, opponentIndex);
    return selfIndex >= 0;
}

// Reports a match left without an outcome: the state is "pending" and only the player's own score
// is filled in.
void MatchResultManager::SendPendingResult() const {
    AnalyticEventModel::SendMatchResultData(DataCenter::playerInfo.playfabID, "pending", 0, 0, scoreTemp);
}

// Swaps the pending panels for the result panel. The win, lose or draw look comes from the
// separate methods below.
void MatchResultManager::ShowResultPanels(int reward) {
    SetText(txtPrizeValueResult,
            DataCenter::GetFormatStringCurrency(CURRENCY::MC, "+" + DataCenter::GetFormatDecimalNumber(reward), 75));
    SetActive(panelinfoPending, false);
    SetActive(panelStatePending, false);
    SetActive(panelStateResult, true);
}

// Display and sound only; the wallet changes in CreditPrize.
void MatchResultManager::ShowWin(int reward) {
    SetActive(objWinPanelPlayer, true);
    SetActive(panelWinTitle, true);
    SetActive(objBGDefault, false);
    SetActive(objBGWin, true);
    SetText(txtPrizeWin, "+" + DataCenter::GetFormatDecimalNumber(reward));
    SetActive(panelPopupWin, true);
    SpawnOnBoardingGame();
    if (GlobalScriptScene* global = Global()) global->PlayAudioSFX2(clipWin);
}

void MatchResultManager::ShowLose() {
    if (txtPrizeValueResult) txtPrizeValueResult->color = kPaleText;
    if (txtPrizeResultInfo) txtPrizeResultInfo->color = kPaleText;
    SetActive(panelLoseTitle, true);
    SetActive(objBGDefault, false);
    SetActive(objBGLose, true);
    if (GlobalScriptScene* global = Global()) global->PlayAudioSFX2(cliplLose);
}

void MatchResultManager::ShowDraw() {
    if (GlobalScriptScene* global = Global()) global->PlayAudioSFX2(cliplDraw);
    SetActive(panelDrawTitle, true);
}

// Adds to the local wallet on each call, so it must run once per outcome: a reward of 500 credited
// twice would show 1000. The qualified call runs this class's SetResultMatch, the currency
// refresh, even where a subclass has its own.
void MatchResultManager::CreditPrize(int reward) {
    DataCenter::playerInfo.playerCurrency.UpdateCurrencyValue(CURRENCY::MC, reward, CHANGE_TYPE::ADD, true);
    MatchResultManager::SetResultMatch();
}

// ---- Navigation ------------------------------------------------------------

void MatchResultManager::Update() {
    // The callback ends the outcome wait in EnumActivateButtonNavigation, so no result is shown
    // over a screen that is being left.
    engine::Handle<MatchResultManager> self(this);
    result_screen::PollBackKey([self] {
        if (self) self->breakAllResultMatch = true;
    });
}

// Leaving before the registration is answered would lose the match, so the press registers
// instead. While a request is already running, it has no effect beyond the click sound.
void MatchResultManager::BtnAction_Exit() {
    Click();
    if (!IsDoneRegisterMatch) {
        PF_RegisterMatch();
        return;
    }
    engine::Handle<MatchResultManager> self(this);
    result_screen::AskBackToMenu([self] {
        if (self) self->ExitSceneGame(CONSTANT_VARIABLE::MENU_SCENE);
    });
}

void MatchResultManager::BtnAction_PlayTicket(const std::string& ticketCode) {
    Click();
    // Before anything is written: the registration still to come spends the
    // ticket of the match just played, not the one picked for the next.
    if (!IsDoneRegisterMatch) {
        PF_RegisterMatch();
        return;
    }
    EventPropertyOnScore& match = Match();
    // Type and cost are stored in the shared match data because the next match's OnRegisterAnswer
    // deducts exactly these from the local wallet. A currency other than TP or TG ends here
    // without a request.
    match.ticketCostUsed.currencyType = ParseCurrencyOrSilver(ticketCode);
    breakAllResultMatch = true;
    const CURRENCY ticket = match.ticketCostUsed.currencyType;
    if (ticket == CURRENCY::TP) match.ticketCostUsed.currencyCost = match.eventProperty.ticketCost.TP;
    else if (ticket == CURRENCY::TG) match.ticketCostUsed.currencyCost = match.eventProperty.ticketCost.TG;
    else return;
    // An exact balance is enough: with a cost of 3, a wallet of 3 plays and a wallet of 2 opens
    // the insufficient ticket pop-up.
    if (DataCenter::playerInfo.playerCurrency.GetCurrencyValue(ticket) >= match.ticketCostUsed.currencyCost) {
        GenerateGameplayTicket();
        return;
    }
    OpenInsufficientTicket(ToString(ticket));
}

void MatchResultManager::OpenInsufficientTicket(const std::string& ticketCode) {
    // Keeps repeated presses from stacking pop-ups while one is loading. The callback lifts the
    // block even when no pop-up object came back.
    if (!_isDoneInstantiate) return;
    _isDoneInstantiate = false;
    const auto& location = Match().isPortrait ? AddressLocationMenu::locCanvasInsuffTicketVerti
                                              : AddressLocationMenu::locCanvasInsuffTicketHori;
    auto handle = InstantiateMatchTemplate(location, nullptr, "insufficient ticket", MatchTemplateNeed::Required);
    OnMatchTemplate(handle, this, "insufficient ticket", MatchTemplateNeed::Required,
                    [this, ticketCode](engine::GameObject* popup) {
                        _isDoneInstantiate = true;
                        if (auto* displayer = popup ? popup->GetComponent<InsufficientTicketDisplayer>() : nullptr)
                            displayer->SetPanel(ticketCode);
                    });
}

// Asks the server for a play token for the chosen ticket. The local wallet is left alone here; it
// follows when the next match is registered.
void MatchResultManager::GenerateGameplayTicket() {
    if (GlobalScriptScene* global = Global()) global->SetPopupWait(true);
    const EventPropertyOnScore& match = Match();
    const Json parameter{{"titleId", match.eventStructure.eventID},
                         {"propertyId", match.eventProperty.propertyId},
                         {"currencyId", ToString(match.ticketCostUsed.currencyType)},
                         {"mode", ToString(match.modeEvent)}};
    engine::Handle<MatchResultManager> self(this);
    backend::Client().ExecuteFunction(
        FunctionRequest(CONSTANT_VARIABLE::FUNC_AZURE_PLAYEVENT, parameter, DataCenter::Config().playStreamToggle.generateToken),
        [self](const backend::ExecuteFunctionResult& result) {
            if (self) self->OnTokenAnswer(result.functionResult.value_or(""));
        },
        [](const backend::BackendError& error) { PopUp(fmt::format(fmt::runtime(MSG_SERVER_RETRY), error.errorCodeName)); });
}

void MatchResultManager::OnTokenAnswer(const std::string& functionResult) {
    AzureFunctionResponModel envelope = ReadEnvelope(functionResult);
    if (!envelope.IsSuccess()) {
        PopUp(MSG_SERVER_ERROR + envelope.message);
        return;
    }
    // Fills detailJObject, so it has to come before the token lookup.
    envelope.ParseDetail();
    auto token = envelope.detailJObject.find("token");
    // A success without a token cannot start a match: a failure like any other.
    if (token == envelope.detailJObject.end() || !token->is_string() || token->get<std::string>().empty()) {
        PopUp(std::string(MSG_SERVER_ERROR) + "token");
        return;
    }
    // Stored before the scene is reloaded, since the next registration sends this token and its
    // outcome is matched against it.
    Match().tokenPlayEvent = token->get<std::string>();
    if (GlobalScriptScene* global = Global()) global->SetPopupWait(false);
    // Replaying loads the active scene again, which starts the same game with the new token.
    ExitSceneGame(engine::SceneManager::GetActiveScene().name);
}

// The shared way out to menu, shop or next match. The flags go up first, so the coroutine stops
// waiting and a late outcome is ignored; the listener and icon are let go before loading begins.
void MatchResultManager::ExitSceneGame(const std::string& nextScene) {
    breakAllResultMatch = true;
    _flag = true;
    StopListening();
    ReleaseGameIcon();
    if (GlobalScriptScene* global = Global()) global->OpenLoadingScreen(nextScene, true);
}

// Reached through Invoke two seconds after Start. When no ad is due or the ad manager is absent,
// the screen simply carries on.
void MatchResultManager::LoadInterstitialAds() {
    if (!result_screen::InterstitialDue()) return;
    AppLovinManager* ads = AppLovinManager::Instance();
    if (ads && ads->appLovinInterstitial) ads->appLovinInterstitial->ShowInterstitial(AdsIntersitialPlacement::PostGame);
}

// An id of 0 stands for no listener. Resetting it makes a second call harmless, as happens when
// OnDestroy follows ExitSceneGame.
void MatchResultManager::StopListening() {
    if (_listenerId != 0) _fbRef.RemoveValueChanged(_listenerId);
    _listenerId = 0;
}

void MatchResultManager::ReleaseGameIcon() { result_screen::ReleaseGameIcon(_gameIcon); }
