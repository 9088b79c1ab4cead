#pragma once
// The interface every match scene shares, built by the game scenes: a canvas
// tagged "canvasActive" (the score display loads into it) with the clock, the
// notice panel and its sign animation ("SiapMulai", "gameEnding"), the pause
// button, the power-up button with its counter and touch effect, and the
// mission progress text. The pieces are wired into the manager.
#include "platform/engine/Vector2.hpp"

class AbilityManager;
class GameManagerPVP;
namespace engine {
class Camera;
}
namespace ui {
class Canvas;
}

struct MatchHud {
    ui::Canvas* canvas = nullptr;
    AbilityManager* ability = nullptr;
};

/// Lengths of the sign clips, seconds.
inline constexpr float kSignReadyLength = 1.1f;
inline constexpr float kSignEndingLength = 2.0f;

/// Builds the interface on a canvas of `referenceResolution` (720 x 1280 for a
/// portrait game) seen through the scene's `camera`: the scene passes it in, as
/// a camera made in the same build is not the main one until it wakes.
MatchHud BuildMatchHud(GameManagerPVP& manager, engine::Camera* camera, engine::Vector2 referenceResolution);
