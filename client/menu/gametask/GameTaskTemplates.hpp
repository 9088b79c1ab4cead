#pragma once
// The mission templates the mission result screen uses, built in code: the
// task lists for portrait and landscape games, and the reward pop-up.
#include "platform/engine/Prefab.hpp"

namespace content {
class TemplateCatalog;
}
namespace engine {
class Transform;
}
class GameTaskRewardDisplayer;

namespace gametask_keys {
inline constexpr const char* TaskListVertical = "prfGameTask_taskListVertical";
inline constexpr const char* TaskListHorizontal = "prfGameTask_taskListHorizontal";
} // namespace gametask_keys

/// The task list (TaskListOnGameDisplayer) of one orientation.
engine::Prefab GameTaskListTemplate(bool portrait);
/// The reward pop-up, hidden, filling `parent`.
GameTaskRewardDisplayer* BuildGameTaskRewardPopup(engine::Transform* parent);
/// Registers both task lists.
void RegisterGameTaskTemplates(content::TemplateCatalog& catalog);
