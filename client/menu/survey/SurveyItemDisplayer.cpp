/*
 * Opening a survey runs in two callback steps: the consent panel is created first, and its agree
 * button then starts the creation of the questionnaire, which is told the survey's position in the
 * title's list. The item removes itself only once the questionnaire exists. The callbacks hold a
 * handle instead of a bare pointer, since the item may be gone when they run.
 */
#include "client/menu/survey/SurveyItemDisplayer.hpp"

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuTemplateLoader.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/survey/PrivacySurveyDisplayer.hpp"
#include "client/menu/survey/SurveyFillDisplayer.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"

void SurveyItemDisplayer::BtnAction_openSurvey() {
    menu::Click();
    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    engine::Handle<SurveyItemDisplayer> self(this);
    MenuTemplateLoader::Create(refPrivacy, connector ? connector->canvasRootParent.Get() : nullptr,
                               [self](engine::GameObject* panel) {
                                   auto* consent = panel->GetComponent<PrivacySurveyDisplayer>();
                                   if (!consent) return;
                                   consent->InitialSetujuButton([self] {
                                       if (self) self->OpenQuestionnaire();
                                   });
                               });
}

void SurveyItemDisplayer::OpenQuestionnaire() {
    engine::Handle<SurveyItemDisplayer> self(this);
    // Copied so that the lookup does not depend on the item still being alive in the callback.
    const std::string surveyId = _surveyId;
    MenuTemplateLoader::Create(refIsiSurvey, nullptr, [self, surveyId](engine::GameObject* questionnaire) {
        const auto& list = DataCenter::surveyList.listSurvey;
        // Stays -1 when no entry has this id; a match at the second entry gives 1 and ends the
        // loop.
        int index = -1;
        for (int i = 0; i < static_cast<int>(list.size()) && index < 0; ++i)
            if (list[i].surveyId == surveyId) index = i;
        if (auto* fill = questionnaire->GetComponent<SurveyFillDisplayer>()) fill->InitialSurvey(index);
        if (SurveyItemDisplayer* live = self.Get())
            if (!content::TemplateCatalog::Main().ReleaseInstance(live->gameObject()))
                engine::GameObject::Destroy(live->gameObject());
    });
}
