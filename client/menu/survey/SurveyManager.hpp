#pragma once
// The survey list canvas: one item per survey of the title that the player
// has not completed and that has an item template under the content label
// "lb_surveyContent", in the title's order, and the empty marker when none
// is listed. Kept for the visit; an opened survey leaves the list at once.
#include <map>
#include <string>
#include <vector>

#include "client/models/VoidDelegateNoparam.hpp"
#include "platform/content/ResourceLocation.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"

class SurveyManager : public engine::Component {
public:
    /// The label of the survey item templates.
    static constexpr const char* kSurveyLabel = "lb_surveyContent";
    /// The list started last: its RefreshSurvey.
    static inline VoidDelegateNoparam DRefreshSurvey;

    engine::Handle<engine::Transform> surveyParent;
    engine::Handle<engine::GameObject> objZonk;
    /// Distance of the list from the top, canvas units.
    float topPosition = 0.0f;
    engine::Handle<engine::GameObject> contentSurveyRect;

    std::vector<content::ResourceLocation> _surveyLocations;
    std::map<std::string, int, std::less<>> _keyIndex;
    int _surveyCount = 0;
    bool _availbleZeltoSurvey = false;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    /// Shows the empty marker exactly when the list has no items.
    void RefreshSurvey();
    void BtnAction_Back();

private:
    engine::Routine LoadSurveys();
};
