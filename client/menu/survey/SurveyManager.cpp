/*
 * Fills the survey list once at start and keeps its empty marker up to date. Start publishes the
 * refresh delegate and launches a coroutine that fetches the template locations by label, indexes
 * them by primary key and creates the items one after another under surveyParent. Enabling the
 * canvas hides the up-down canvas and going back shows it again, so the two calls belong together.
 */
#include "client/menu/survey/SurveyManager.hpp"

#include <memory>

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuTemplateLoader.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/survey/SurveyItemDisplayer.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/RectTransform.hpp"

namespace {

void ShowUpDown(bool shown) {
    if (MenuUIConnector* connector = MenuUIConnector::Instance.Get())
        if (connector->CanvasUpDown) connector->CanvasUpDown->SetActive(shown);
}

} // namespace

void SurveyManager::Start() {
    engine::Handle<SurveyManager> self(this);
    DRefreshSurvey.Reset([self] {
        if (self) self->RefreshSurvey();
    });
    _availbleZeltoSurvey = false;
    _keyIndex.clear();
    // Only the top inset is replaced: with topPosition 120 and an offsetMax.x of -20 the result is
    // (-20, -120).
    if (contentSurveyRect)
        if (auto* rect = ui::RectTransform::Of(contentSurveyRect.Get()))
            rect->SetOffsetMax({rect->offsetMax().x, -topPosition});
    StartCoroutine(LoadSurveys());
}

void SurveyManager::OnEnable() { ShowUpDown(false); }

void SurveyManager::OnDestroy() { DRefreshSurvey.Clear(); }

void SurveyManager::RefreshSurvey() {
    if (objZonk) objZonk->SetActive(!surveyParent || surveyParent->childCount() == 0);
}

void SurveyManager::BtnAction_Back() {
    menu::Click();
    // Deactivated, not destroyed, so the items created so far stay in the list.
    gameObject()->SetActive(false);
    ShowUpDown(true);
}

engine::Routine SurveyManager::LoadSurveys() {
    content::ContentCatalog& catalog = content::ContentCatalog::Main();
    auto locations = catalog.LoadResourceLocationsAsync(kSurveyLabel);
    co_await engine::WaitForAsync(locations);
    if (locations->Status() != engine::AsyncStatus::Succeeded) {
        engine::Log::Warning("Error loading survey content: " + locations->Error());
        catalog.Release(locations);
        RefreshSurvey();
        co_return;
    }
    // Taken before the release, because the loop below still reads the locations after it.
    _surveyLocations = locations->Result();
    catalog.Release(locations);
    _surveyCount = static_cast<int>(_surveyLocations.size());
    // A primary key that occurs twice keeps its last index.
    for (int i = 0; i < _surveyCount; ++i) _keyIndex[_surveyLocations[i].primaryKey] = i;

    engine::Handle<SurveyManager> self(this);
    // A copy, so that a change to DataCenter's list while the coroutine is suspended cannot
    // invalidate the loop.
    const std::vector<SurveyUnitItem> surveys = DataCenter::surveyList.listSurvey;
    for (const SurveyUnitItem& survey : surveys) {
        if (DataCenter::playerInfo.playerShopData.IsCompletedSurvey(survey.surveyId)) continue;
        const auto found = _keyIndex.find(survey.surveyId);
        if (found == _keyIndex.end()) continue;
        // One at a time, so that the items come in the title's order.
        auto done = std::make_shared<bool>(false);
        const std::string surveyId = survey.surveyId;
        MenuTemplateLoader::Create(
            _surveyLocations[found->second], surveyParent.Get(),
            [self, surveyId, done](engine::GameObject* item) {
                *done = true;
                // The flag is set before these exits; otherwise the coroutine would wait for this
                // item forever.
                auto* displayer = item->GetComponent<SurveyItemDisplayer>();
                if (!displayer || !self) return;
                displayer->InitialSurveyID(surveyId);
                self->_availbleZeltoSurvey = true;
            },
            [surveyId, done] {
                *done = true;
                engine::Log::Warning("Error loading survey content: the item of " + surveyId + " cannot be created");
            });
        auto created = [done] { return *done; };
        co_await engine::WaitUntil(created);
    }
    if (objZonk) objZonk->SetActive(!_availbleZeltoSurvey);
    // The values in _keyIndex are positions in this vector, so they mean nothing after the clear.
    _surveyLocations.clear();
}
