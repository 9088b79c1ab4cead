#pragma once
// The built-in scenes of the start of the app: the splash (the first scene,
// which creates the run-wide objects), the loading scene every change passes
// through, and the login scene.

/// The first scene's name.
inline constexpr const char* kSplashSceneName = "scene_Splash";

/// Registers "scene_Splash", "scene_Loading" and "scene_Login" with the
/// current engine (call once per engine, before StartClient).
void RegisterClientScenes();
/// Loads the splash at the end of the current frame.
void StartClient();
