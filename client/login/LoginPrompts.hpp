#pragma once
// The prompts the sign-in puts over the login scene: the rebalance prompt,
// the update-required prompt and the maintenance prompt. Each is its own
// canvas above the scene and below the run-wide pop-ups.
#include "platform/engine/Prefab.hpp"

/// With its RebalanceDataManager, notice line and button.
engine::Prefab RebalancePromptTemplate();
engine::Prefab UpdatePromptTemplate();
engine::Prefab MaintenancePromptTemplate();
