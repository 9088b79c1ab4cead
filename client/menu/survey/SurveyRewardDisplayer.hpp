#pragma once
// The survey reward panel: the claimed survey's bundle, granted locally when
// closed; the survey list then refreshes (its empty marker may show).
#include "client/menu/quest/RewardBundlePopup.hpp"

class SurveyRewardDisplayer : public RewardBundlePopup {
protected:
    const char* Source() const override { return "Survey"; }
    void AfterGrant() override;
};
