#pragma once
// Reaching the slot machine and the island the way a player does: the menu's
// feature buttons below the events, then the scene with its curtain lifted.
#include <string>

#include "client/global/GlobalScriptScene.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "tests/support/client/ClientTest.hpp"

namespace testing_support {

class FeatureSceneTest : public ClientTest {
protected:
    bool SignedIn() { return Boot() && SignIn("AB12CD") && EnterMenu(); }
    /// Presses the menu's `button` and waits for `scene` to be active and, with `curtainUp`, shown.
    bool OpenFromMenu(const char* button, const char* scene, bool curtainUp = true) {
        // The feature buttons sit below the events: scrolled to first.
        Find("CanvasMainMenuEvent/MainScroll")->GetComponent<ui::ScrollRect>()->SetNormalizedPosition({0, 0});
        Step();
        if (!Click(std::string("CanvasMainMenuEvent/MainScroll/Content/FeatureButtons/") + button)) return false;
        return RunUntil([scene, curtainUp] {
            return engine::SceneManager::GetActiveScene().name == scene &&
                   (!curtainUp || !GlobalScriptScene::Instance->IsActiveLoadingObject());
        }, 60 * 10);
    }
    /// The slot scene (its tutorial seen before), once its catalog is in.
    bool OpenSlot() {
        storage::SettingsStore::Device().SetInt(CONSTANT_VARIABLE::pref_tutorialSlot, 1);
        return OpenFromMenu("BtnSlotGame", CONSTANT_VARIABLE::SLOT_SCENE) &&
               RunUntil([] { return DataCenter::catalogSlotMachine && !TextOf("CanvasSlot/BtnSpin/TxtCost").empty(); }, 60 * 10);
    }
    bool EnterSlot() { return SignedIn() && OpenSlot(); }
};

} // namespace testing_support
