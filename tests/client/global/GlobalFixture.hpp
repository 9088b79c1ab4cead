/*
 * Builds the run-wide object from its template for a test and looks it up through the static
 * handle, so a test can compare the object it made with the one in charge.
 */
#pragma once
// A fresh client run for each test of the run-wide object.
#include <cmath>

#include "client/global/GlobalScriptScene.hpp"
#include "client/global/LoadingSceneManager.hpp"
#include "client/models/RunState.hpp"
#include "platform/audio/AudioRecorder.hpp"
#include "platform/content/SceneCatalog.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/services/ClientServices.hpp"
#include "platform/services/RemoteConfig.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "tests/support/client/ClientTest.hpp"

namespace global_test {

class GlobalFixture : public testing_support::ClientTest {
protected:
    static GlobalScriptScene* CreateGlobal() {
        return GlobalScriptScene::Template().Instantiate()->GetComponent<GlobalScriptScene>();
    }
    // Reads null once the holder has been destroyed, which lets a test check that the handle was
    // let go.
    static GlobalScriptScene* G() { return GlobalScriptScene::Instance.Get(); }
};

} // namespace global_test
