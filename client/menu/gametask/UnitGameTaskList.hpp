#pragma once
// One mission row: "Misi {n}", the task's text, its reward (amount and icon),
// a clear mark and a selection mark. The mission screen takes its rows from a
// PoolManager; the result screen's list creates them anew.
#include <string>

#include "client/behaviour/IPoolUnit.hpp"
#include "client/models/QuestDataUnit.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

class PoolManager;
class QuestRewardUnit;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui

class UnitGameTaskList : public engine::Component, public IPoolUnit {
public:
    engine::Handle<ui::Text> txtTitle, txtName;
    engine::Handle<QuestRewardUnit> rewardUnit;
    engine::Handle<engine::GameObject> objClear, objSelected;

    void SetIsActive(bool value) override { _isActive = value; }
    bool IsActive() const override { return _isActive; }
    void SetPool(engine::Handle<PoolManager> pool) override { _pool = pool; }
    engine::Handle<PoolManager> Pool() const override { return _pool; }
    /// While handed out: selection mark off, back to the pool.
    void DespawnObject() override;

    /// Fills the row for task `taskId` of `gameId`, numbered `number`, and shows
    /// it; true when the player has cleared the task.
    bool SetData(int number, const std::string& gameId, const std::string& taskId, const QuestDataUnit& task);
    void SetSelected(bool selected);

protected:
    /// The reward cell: "#,##0" amount and icon of catalog item `rewardId`
    /// (hidden when the item is unreadable, which is logged).
    void SetReward(const std::string& rewardId);
    /// Shows the claimed reward: the mission screen's pop-up in the menu, else
    /// the pop-up of the screen that shows the list (the mission result's).
    static void ShowClaimedReward(const std::string& rewardId);

private:
    bool _isActive = false;
    engine::Handle<PoolManager> _pool;
};

/// The category row: every task of the game's active category.
class UnitGameTaskCategory : public UnitGameTaskList {
public:
    engine::Handle<ui::Button> buttonClaim;
    std::string gameId, category, rewardId;

    /// Clear mark once the category is cleared and its reward claimed; the
    /// claim button shown otherwise, usable once cleared. First among its siblings.
    void SetTask(const std::string& gameId, const std::string& category, const std::string& rewardId, bool isClear);
    /// "ClaimGameTaskCategoryReward": on success the category is recorded as
    /// claimed and its reward shown; a failure shows "Gagal mengambil hadiah : ...".
    void ButtonActionClaim();

private:
    bool _claiming = false;
};

/// The all-clear row: the active categories of every game.
class UnitGameTaskSpecial : public UnitGameTaskList {
public:
    engine::Handle<ui::Button> buttonClaim;
    engine::Handle<ui::Text> txtProgress;
    engine::Handle<ui::Image> imgProgressFill;

    void SetTask();
    /// "{cleared}/{total}" over every game's cleared list and every game's active category.
    void SetProgress();
    /// "ClaimGameTaskCompleteReward", as the category row's claim.
    void ButtonActionClaim();

private:
    bool _claiming = false;
};
