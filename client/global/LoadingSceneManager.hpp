#pragma once
// The controller of "scene_Loading", through which every scene change passes:
// it loads the destination the run-wide object recorded, as a built-in scene
// or as a content-catalogue scene, and holds a catalogue scene back until the
// screen has turned to the orientation the destination needs. The
// pseudo-destination "scene_ExitApp" quits the app instead. It lives beside
// the run-wide object because that object starts every change and writes
// `isFromAddressable`.
#include "platform/engine/Component.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Screen.hpp"

class LoadingSceneManager : public engine::Component {
public:
    /// The destination comes from the content catalogue; written by the scene change.
    static inline bool isFromAddressable = false;

    LoadingSceneManager();
    void Start() override;

    engine::Routine LoadSceneFromLocal();
    engine::Routine LoadSceneFromAddressable();
    /// Quits the application.
    void ExitApp();
    engine::ScreenOrientation MyScreenOrientation() const;

    /// Portrait (upright only) for a portrait destination, either landscape side otherwise.
    static bool IsWantedOrientation(bool isPortrait, engine::ScreenOrientation current);

private:
    void ReportLoadFailure(bool fromCatalogue);
};
