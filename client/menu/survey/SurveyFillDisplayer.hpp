#pragma once
// The questionnaire of one survey: a pager over its page objects (each page
// carries an answer handler that fills the page's record and reports whether
// the page is complete), the upload of the answers to URL_SendingSurvey and
// then the reward claim ("ClaimSurveyReward"). A failed upload is repeated
// whole on OK; after a failed claim OK repeats only the claim.
#include <string>
#include <vector>

#include "client/models/AnswerSurvey.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Button;
class Image;
class Text;
} // namespace ui

class SurveyFillDisplayer : public engine::Component {
public:
    /// The questionnaire created last; the answer handlers write into it.
    static inline engine::Handle<SurveyFillDisplayer> instance;
    /// Content key of the reward panel.
    static constexpr const char* kRewardKey = "prfSurvey_reward";

    engine::Handle<ui::Button> btnNext, btnOK, btnPrev;
    engine::Handle<engine::GameObject> objBtnNext, objBtnOK;
    engine::Handle<ui::Text> txtTitle, txtProgress;
    engine::Handle<ui::Image> fillProgress;
    std::vector<engine::Handle<engine::GameObject>> questionObjects;
    std::vector<bool> pageComplete;

    AnswerSurveyResult resultSurveyData;
    int _surveyIndexOnDatabase = -1;
    int _crrPage = 0;
    int _questionLength = 0;
    float _crrProgress = 0.0f;
    bool _isDoneSendSurvey = false;

    void Awake() override;
    void Start() override;

    /// The survey at `index` of the title's list: its name shows as the title.
    void InitialSurvey(int index);
    /// Called by the handlers: enables next and OK by `value` and keeps it for page `page`.
    void SetButtonNextCompletion(bool value, int page);
    void BtnAction_next();
    void BtnAction_prev();
    void BtnAction_OK();

private:
    void ShowPage(int page, bool shown);
    void UpdateProgress();
    void SetNavigator(bool value);
    void SendSurvey();
    void PostAnswers();
    void ClaimReward();
    void OnSendFailed(const std::string& message);
    const std::string* SurveyId() const;
};
