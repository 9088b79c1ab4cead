/*
 * Shows one sub-event and runs its countdown. SetEventDetail puts in artwork and rules and
 * activates the page, upon which OnEnable reads the end date and either locks play or starts
 * EnumCountdown. The routine and OnApplicationPause both take time off _timeLeft, and ShowEnded
 * serves a sub-event that had ended before opening as well as one that ends on screen. Back stops
 * the routine and returns to the category page.
 */
#include "client/menu/special/MenuDetailSpecialEventManager.hpp"

#include <fmt/format.h>

#include "client/brand/BrandPlacementMenu.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/popup/TurnamentRuleContent.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

void MenuDetailSpecialEventManager::SetEventDetail(const std::shared_ptr<const SpecialEventContent>& content,
                                                   const EventStructureUnit& eventUnit) {
    SetPropertyUnit(eventUnit);
    // Set after SetPropertyUnit, so leaderboard mode stands whatever that call wrote here.
    TemporaryData::eventPropertyOnScore.modeEvent = MODE_EVENT::leaderboard;
    if (content) {
        if (iconGame) iconGame->sprite = content->iconGameList.key;
        if (bannerGame) bannerGame->sprite = content->bannerGameDetail.key;
        const engine::Prefab& rules = content->rulePrizeContent;
        if (rules.IsValid() && contentRulePrizeParent &&
            (!_ruleAndPrizeSpecial || _ruleAndPrizeSpecial->name != rules.name())) {
            // Another sub-event's rules stay for a later visit, out of sight.
            if (_ruleAndPrizeSpecial) _ruleAndPrizeSpecial->SetActive(false);
            // Rules are kept by template name. In the demo data sp_ev1 and sp_ev3 share the daily
            // rules and sp_ev2 has the weekly ones: visiting the three in order creates daily,
            // creates weekly, then finds daily again.
            engine::Transform* kept = contentRulePrizeParent->Find(rules.name());
            engine::GameObject* shown = kept ? kept->gameObject() : rules.Instantiate(contentRulePrizeParent.Get());
            if (shown) shown->name = rules.name();
            _ruleAndPrizeSpecial = shown;
        }
        if (engine::GameObject* shown = _ruleAndPrizeSpecial.Get()) {
            // Done on each visit with content, since one rules object can serve several sub-events
            // with different banners.
            if (auto* rule = shown->GetComponent<SpecialEventRuleContent>()) rule->InitialAttribut(content->bannerGameDetail.key);
            shown->SetActive(true);
        }
    }
    if (BrandPlacementMenu* placement = brandPlacement.Get()) {
        if (!placement->IsInitialize)
            placement->InitialBrandMenu(static_cast<int>(DataCenter::eventScheduleZeltoV2.specialEventContent.size()));
        placement->ActivateBrandMenu(DataCenter::newBrandPlacements.currentIndexBrand);
    }
    // Comes last because OnEnable takes the event id from eventPropertyOnScore, which must already
    // name this sub-event.
    gameObject()->SetActive(true);
}

void MenuDetailSpecialEventManager::OnEnable() {
    MenuDetailEventManager::OnEnable();
    const EventScheduleZeltoV2& schedule = DataCenter::eventScheduleZeltoV2;
    const std::string& id = TemporaryData::eventPropertyOnScore.eventStructure.eventID;
    const engine::DateTime end = TemporaryData::Timestamp2Date(schedule.GetEndDateEvent(id));
    if (EventScheduleZeltoV2::IsEndEvent(end)) {
        if (btnPlayPanel) btnPlayPanel->interactable = false;
        ShowEnded();
        return;
    }
    _timeLeft = end - DataCenter::serverTime;
    if (panelEndEvent) panelEndEvent->SetActive(false);
    if (btnPlayPanel) btnPlayPanel->interactable = true;
    _countdown = StartCoroutine(EnumCountdown());
}

void MenuDetailSpecialEventManager::OnApplicationPause(bool paused) {
    const double now = engine::Time::realtimeSinceStartup();
    if (paused) {
        _pauseTime = static_cast<float>(now);
        return;
    }
    // Paused at 100 s and resumed at 130 s takes 30 s off. If that is more than the time left,
    // _timeLeft goes negative and the next pass of EnumCountdown ends the event.
    _timeLeft = _timeLeft - engine::TimeSpan::FromSeconds(now - _pauseTime);
}

engine::Routine MenuDetailSpecialEventManager::EnumCountdown() {
    while (true) {
        // The second comes off before the text is written: with 3 s left the passes show 2 and 1,
        // and the third reaches zero and leaves the loop without writing.
        _timeLeft = _timeLeft - TemporaryData::time1Second;
        if (_timeLeft <= TemporaryData::timeZero) break;
        if (txtTimerEvent)
            txtTimerEvent->SetText(
                fmt::format(FORMAT_TIME, _timeLeft.Days(), _timeLeft.Hours(), _timeLeft.Minutes(), _timeLeft.Seconds()));
        co_await _wait1s;
    }
    // The play button keeps its state until the page opens again.
    ShowEnded();
    _countdown = {};
}

void MenuDetailSpecialEventManager::ShowEnded() {
    _timeLeft = TemporaryData::timeZero;
    if (txtFutureDate)
        txtFutureDate->SetText(fmt::format(
            FORMAT_TIME_END, DataCenter::eventScheduleZeltoV2.GetFutureDate(TemporaryData::eventPropertyOnScore.eventStructure.eventID)));
    if (panelEndEvent) panelEndEvent->SetActive(true);
}

void MenuDetailSpecialEventManager::BtnAction_SetSelectPanel(bool isActive) {
    menu::Click();
    if (objSelectProperty) objSelectProperty->SetActive(isActive);
}

void MenuDetailSpecialEventManager::BtnAction_Back() {
    // The next OnEnable starts a new routine; an old one still running would take seconds off the
    // same _timeLeft.
    if (_countdown.IsRunning()) StopCoroutine(_countdown);
    _countdown = {};
    MenuDetailEventManager::BtnAction_Back();
    if (MenuUIConnector* connector = MenuUIConnector::Instance.Get(); connector && connector->CanvasCategorySpecialEvent)
        connector->CanvasCategorySpecialEvent->SetActive(true);
}
