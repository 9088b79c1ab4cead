#pragma once
// The mission templates, built in code: the menu's mission screen, the task
// lists of the mission result for portrait and landscape games, and the
// reward pop-up.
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
inline constexpr const char* MainCanvas = "prfGameTask_mainCanvas";
} // namespace gametask_keys

/// The task list (TaskListOnGameDisplayer) of one orientation.
engine::Prefab GameTaskListTemplate(bool portrait);
/// The reward pop-up, hidden, filling `parent`.
GameTaskRewardDisplayer* BuildGameTaskRewardPopup(engine::Transform* parent);
/// Registers both task lists (the match area's).
void RegisterGameTaskTemplates(content::TemplateCatalog& catalog);
/// Registers the menu's mission screen.
void RegisterGameTaskScreen(content::TemplateCatalog& catalog);
