/*
 * Refreshes the survey list through its static delegate after the grant.
 */
#include "client/menu/survey/SurveyRewardDisplayer.hpp"

#include "client/menu/survey/SurveyManager.hpp"

void SurveyRewardDisplayer::AfterGrant() { SurveyManager::DRefreshSurvey.Invoke(); }
