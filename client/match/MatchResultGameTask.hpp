#pragma once
// The result of a mission match. On success the task joins the cleared list,
// its reward is claimed ("ClaimGameTaskReward") and shown; either way the
// tasks of the game's active category are listed and the first uncleared one
// is offered as the next match. Leaving ends the mission tracking.
//
// "Play" acts only once the list has answered with a task: before that, or
// when the category is cleared, it does nothing.
#include <string>

#include "client/match/MatchResultScreen.hpp"
#include "client/models/GameTaskVersionModel.hpp"
#include "client/models/QuestGoal.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/content/SpriteRef.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"

class GameTaskAdsManager;
class GameTaskRewardDisplayer;
namespace render {
class Animation;
}
namespace ui {
class Button;
class Canvas;
class Image;
class Text;
} // namespace ui

class MatchResultGameTask : public MatchResultScreen {
public:
    static constexpr const char* ANIM_FADE_IN = "fadingInCanvasScore";
    static constexpr const char* MSG_WAIT_AD =
        "Sedang memuat iklan, silahkan tunggu beberapa saat lagi\nperiksa penggunaan ads bloker/proxy/DNS.";

    // Set in the template.
    engine::Handle<GameTaskRewardDisplayer> popupRewardTask;
    engine::Handle<engine::GameObject> panelSuccess, panelFailed;
    engine::Handle<ui::Image> gameIcon;
    engine::Handle<ui::Text> txtGameName;
    engine::Handle<ui::Button> buttonPlay;
    engine::Handle<ui::Button> buttonRetry;  ///< bound to PFClaimReward
    engine::Handle<engine::Transform> contentTaskParent;
    engine::Handle<GameTaskAdsManager> gameTaskAds;
    engine::Handle<render::Animation> _thisAnimation;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ShowUIScore() override;
    /// Claims the finished task's reward; a failure shows the retry button.
    void PFClaimReward();
    /// The reward pop-up for a reward the list's own rows claimed.
    void SetPopupReward(const std::string& rewardId);
    void BtnAction_Play();
    void BtnAction_Exit();
    void ExitSceneGame(const std::string& nextScene);

    bool isShowUIResult() const { return _isShowUIResult; }
    const std::string& currentTaskId() const { return _currentTaskId; }
    const QuestGoal& currentGoal() const { return _currentGoal; }
    /// The list has answered (with a task or without one).
    bool isListReady() const { return _listReady; }

private:
    engine::Routine SetTaskGameContent();
    void ShowTaskList(engine::GameObject* list);
    void OnClaimSuccess();
    void RemoveCampaignListeners();

    engine::Handle<ui::Canvas> _thisCanvas;
    content::AssetHandle<content::SpriteRef> _gameIcon;
    std::string _currentTaskId;
    std::string _taskRewardId;
    GameTaskCategory _taskCategory;
    QuestGoal _currentGoal;
    bool _isShowUIResult = false;
    bool _listReady = false;
    bool _claiming = false;
};
