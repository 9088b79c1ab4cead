/*
 * Runs a survey questionnaire from its first page to its reward. The page handlers write answers
 * into resultSurveyData and report completeness through SetButtonNextCompletion, while next and
 * previous move _crrPage and restore the buttons from pageComplete. OK asks for confirmation, then
 * SendSurvey hides the page, PostAnswers sends the records and ClaimReward asks for the reward;
 * success opens the reward panel and releases the questionnaire. The wait popup belongs to
 * GlobalScriptScene, so the callbacks close it even when the questionnaire is already gone.
 */
#include "client/menu/survey/SurveyFillDisplayer.hpp"

#include "client/global/GlobalScriptScene.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuTemplateLoader.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/prize/PrizeActions.hpp"
#include "client/menu/survey/SurveyRewardDisplayer.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TitleDataJson.hpp"
#include "client/service/CloudFunctionRequests.hpp"
#include "client/service/PlayfabAPIAzureFunction.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace {

void Wait(bool shown) {
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->SetPopupWait(shown);
}

void Popup(const std::string& message) {
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->ShowPopUpClose(message);
}

void SetInteractable(const engine::Handle<ui::Button>& button, bool value) {
    if (button) button->interactable = value;
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool value) {
    if (object) object->SetActive(value);
}

// Parameters are taken by value, because the coroutine's frame has to keep them across the wait.
// The handle is resolved only afterwards, so a questionnaire destroyed in the meantime is skipped.
engine::Routine AfterDelay(engine::Handle<SurveyFillDisplayer> self, float seconds, void (SurveyFillDisplayer::*then)()) {
    co_await engine::WaitForSeconds(seconds);
    if (SurveyFillDisplayer* live = self.Get()) (live->*then)();
}

} // namespace

void SurveyFillDisplayer::Awake() { instance = this; }

void SurveyFillDisplayer::Start() {
    _isDoneSendSurvey = false;
    _crrPage = 0;
    _questionLength = static_cast<int>(questionObjects.size());
    // The flags and records are sized before ShowPage(0, true) below, since a handler's Start may
    // write to its page's record and Record rejects a page outside the list.
    pageComplete.assign(questionObjects.size(), false);
    resultSurveyData.resultSurvey.assign(questionObjects.size(), AnswerSurvey{});
    if (auto* canvas = GetComponent<ui::Canvas>()) canvas->worldCamera = engine::Camera::main();
    SetInteractable(btnNext, false);
    SetInteractable(btnOK, false);
    SetInteractable(btnPrev, false);
    // One page: OK from the start (there is no next page to go to).
    SetShown(objBtnNext, _questionLength > 1);
    SetShown(objBtnOK, _questionLength <= 1);
    UpdateProgress();
    ShowPage(0, true);
}

void SurveyFillDisplayer::InitialSurvey(int index) {
    _surveyIndexOnDatabase = index;
    const auto& list = DataCenter::surveyList.listSurvey;
    if (index >= 0 && index < static_cast<int>(list.size()) && txtTitle) txtTitle->SetText(list[index].namaSurvey);
}

// Returns a pointer into the shared survey list, or null when the index lies outside it; both
// callers copy the ID before they start a request and do not keep the pointer.
const std::string* SurveyFillDisplayer::SurveyId() const {
    const auto& list = DataCenter::surveyList.listSurvey;
    if (_surveyIndexOnDatabase < 0 || _surveyIndexOnDatabase >= static_cast<int>(list.size())) return nullptr;
    return &list[_surveyIndexOnDatabase].surveyId;
}

// Both buttons follow the report, as only one of next and OK is shown at a time; the flag is kept
// per page for when the user comes back to it.
void SurveyFillDisplayer::SetButtonNextCompletion(bool value, int page) {
    SetInteractable(btnNext, value);
    SetInteractable(btnOK, value);
    if (page >= 0 && page < static_cast<int>(pageComplete.size())) pageComplete[page] = value;
}

void SurveyFillDisplayer::ShowPage(int page, bool shown) {
    if (page >= 0 && page < static_cast<int>(questionObjects.size())) SetShown(questionObjects[page], shown);
}

void SurveyFillDisplayer::UpdateProgress() {
    // On page index 2 of 5 the bar is at 2 / 4 = 0.5 and the text reads "3/5". A single page would
    // divide by 0, so it gets a full bar instead.
    _crrProgress = _questionLength > 1 ? static_cast<float>(_crrPage) / static_cast<float>(_questionLength - 1) : 1.0f;
    if (fillProgress) fillProgress->SetFillAmount(_crrProgress);
    if (txtProgress) txtProgress->SetText(std::to_string(_crrPage + 1) + "/" + std::to_string(_questionLength));
}

void SurveyFillDisplayer::BtnAction_next() {
    menu::Click();
    if (_crrPage + 1 >= _questionLength) return;
    ShowPage(_crrPage, false);
    ++_crrPage;
    ShowPage(_crrPage, true);
    if (_crrPage < _questionLength - 1) {
        SetInteractable(btnPrev, true);
    } else {
        SetShown(objBtnNext, false);
        SetShown(objBtnOK, true);
    }
    // The buttons are shared by all pages, so they take the state stored for the page now shown: a
    // page already answered can be left again without another edit.
    SetInteractable(btnNext, pageComplete[_crrPage]);
    SetInteractable(btnOK, pageComplete[_crrPage]);
    UpdateProgress();
}

void SurveyFillDisplayer::BtnAction_prev() {
    menu::Click();
    if (_crrPage <= 0) return;
    ShowPage(_crrPage, false);
    --_crrPage;
    ShowPage(_crrPage, true);
    if (_crrPage == 0) {
        SetInteractable(btnPrev, false);
    } else if (objBtnOK && objBtnOK->activeSelf()) {
        SetShown(objBtnNext, true);
        SetShown(objBtnOK, false);
    }
    SetInteractable(btnNext, pageComplete[_crrPage]);
    SetInteractable(btnOK, pageComplete[_crrPage]);
    UpdateProgress();
}

void SurveyFillDisplayer::SetNavigator(bool value) {
    ShowPage(_crrPage, value);
    SetInteractable(btnOK, value);
    SetInteractable(btnPrev, value);
}

void SurveyFillDisplayer::BtnAction_OK() {
    menu::Click();
    // Once the answers were accepted, a press goes straight to the claim without confirmation. The
    // wait popup is opened here because PostAnswers, which otherwise opens it, is skipped.
    if (_isDoneSendSurvey) {
        SetNavigator(false);
        Wait(true);
        ClaimReward();
        return;
    }
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    if (!global) return;
    engine::Handle<SurveyFillDisplayer> self(this);
    global->ShowPopUpYesNo(
        "Yakin data sudah benar?",
        [self] {
            if (self) self->SendSurvey();
        },
        nullptr);
}

void SurveyFillDisplayer::SendSurvey() {
    // Hiding the page lets its handler record what it holds.
    SetNavigator(false);
    // SetNavigator has already disabled OK, so another press can't start a second send during this
    // half second.
    StartCoroutine(AfterDelay(engine::Handle<SurveyFillDisplayer>(this), 0.5f, &SurveyFillDisplayer::PostAnswers));
}

void SurveyFillDisplayer::PostAnswers() {
    Wait(true);
    const std::string* surveyId = SurveyId();
    if (!surveyId) {
        engine::Log::Warning("Survey: the questionnaire names no survey of the title (index " +
                             std::to_string(_surveyIndexOnDatabase) + ")");
        OnSendFailed("Error send survey [FS] : survei tidak dikenal");
        return;
    }
    // The answers become JSON text first, and that text is one field of the body, which is then
    // serialized as a whole.
    const SurveyFirebase body{DataCenter::playerInfo.playfabID, *surveyId, jsonrecord::ToJsonText(resultSurveyData)};
    const std::string url = DataCenter::urlDefinition.URL_SendingSurvey;
    engine::Handle<SurveyFillDisplayer> self(this);
    prize::PostEnvelope(
        url, jsonrecord::ToJsonText(body),
        [self](const BasicResponFirebase& answer) {
            SurveyFillDisplayer* live = self.Get();
            if (!live) {
                Wait(false);
                return;
            }
            if (!answer.IsSuccess()) {
                live->OnSendFailed("Error send survey [FS] : " + answer.message);
                return;
            }
            // Set before the claim, so that a failed claim leaves the flag on and the next OK does
            // not post the answers twice.
            live->_isDoneSendSurvey = true;
            live->ClaimReward();
        },
        [self](const std::string& failure) {
            if (SurveyFillDisplayer* live = self.Get()) live->OnSendFailed("Error send survey [HTTP] : " + failure);
            else Wait(false);
        });
}

// Shared end of a failed send and a failed claim: it closes the wait popup before showing the
// message, and brings back the page with OK enabled so that the user can try again.
void SurveyFillDisplayer::OnSendFailed(const std::string& message) {
    Wait(false);
    SetNavigator(true);
    Popup(message);
}

void SurveyFillDisplayer::ClaimReward() {
    const std::string* surveyId = SurveyId();
    if (!surveyId) {
        OnSendFailed("Error send survey [FS] : survei tidak dikenal");
        return;
    }
    const Json parameter = Json(ClaimSurveyRequest{*surveyId, DataCenter::surveyList.surveyVersion});
    engine::Handle<SurveyFillDisplayer> self(this);
    PlayfabAPIAzureFunction::ExecuteFunction(
        CONSTANT_VARIABLE::AzureFunctionName::ClaimSurveyReward,
        [self](const Json&) {
            SurveyFillDisplayer* live = self.Get();
            if (!live) {
                Wait(false);
                return;
            }
            // A copy, since the panel callback below captures it and needs the reward ID after
            // this function has returned.
            const SurveyUnitItem survey = DataCenter::surveyList.listSurvey[live->_surveyIndexOnDatabase];
            PlayerDataShop& shop = DataCenter::playerInfo.playerShopData;
            shop.survey.push_back(survey.surveyId);
            shop.surveyVersion = DataCenter::surveyList.surveyVersion;
            MenuUIConnector* connector = MenuUIConnector::Instance.Get();
            MenuTemplateLoader::Create(
                kRewardKey, connector ? connector->canvasRootParent.Get() : nullptr,
                [self, survey](engine::GameObject* panel) {
                    Wait(false);
                    if (auto* reward = panel->GetComponent<SurveyRewardDisplayer>()) reward->SetRewardInfo(survey.rewardId);
                    // The questionnaire goes only once the reward panel exists; if the catalog
                    // does not release the object, it is destroyed directly.
                    if (SurveyFillDisplayer* live = self.Get())
                        if (!content::TemplateCatalog::Main().ReleaseInstance(live->gameObject()))
                            engine::GameObject::Destroy(live->gameObject());
                },
                [] { Wait(false); });
        },
        [self](const std::string& message) {
            // The answers are in: OK now repeats only the claim.
            if (SurveyFillDisplayer* live = self.Get()) live->OnSendFailed(message);
            else Wait(false);
        },
        &parameter);
}
