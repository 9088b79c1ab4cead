#include "tests/client/menu/MenuSceneFixture.hpp"

#include <gtest/gtest.h>

#include "client/login/ClientScenes.hpp"
#include "client/menu/InsufficientTicketDisplayer.hpp"
#include "client/menu/MenuContent.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/ui/UIObject.hpp"

#include <nlohmann/json.hpp>

namespace menu_test {

namespace {

// Records its tab when enabled, as every tab screen does.
class StandInTab : public engine::Component {
public:
    // Set from outside by RegisterStandInTab.
    TAB_MENU tab = TAB_MENU::NONE;
    // Reports the tab through the connector when there is one; without a menu in the scene it does
    // nothing.
    void OnEnable() override {
        if (MenuUIConnector* connector = MenuUIConnector::Instance.Get()) connector->SetLastTabFooter(tab);
    }
};

} // namespace

// Writes into static tables and replaces or adds just the entries named here, so a test can add
// its own afterwards. Both events share one tier list and one game.
void FillDemoTitle() {
    DataCenter::configVariable = ConfigVariable{};
    DataCenter::gameDatabase["game_catch"] = Json{{"sceneName", "scene_CatchGame"},
                                                  {"gameName", "Jewel Catch"},
                                                  {"isPortraitScreen", true},
                                                  {"tutorialId", "tut_catch"}};
    DataCenter::eventDataList["ev1"] = EventStructureUnit{"ev1", "prop_A", "game_catch", "leaderboard_ev1", false};
    DataCenter::eventDataList["ev2"] = EventStructureUnit{"ev2", "prop_A", "game_catch", "", false};
    EventPropertyData tiers;
    // In the first tier, 1500000 is the main prize and 3 the extra one, and {2, 1} are the prices
    // in golden and platinum tickets. The third tier's false flag makes its row a coming-soon one.
    tiers.propertyData = {
        PropertyEventUnit{"rule_1", 1500000, "Duel 1", "p1", "DUEL", true, 3, {2, 1}},
        PropertyEventUnit{"rule_1", 5000, "Rumble", "p2", "RUMBLE", true, 0, {5, 2}},
        PropertyEventUnit{"rule_1", 100, "Segera", "p3", "DUEL", false, 0, {1, 1}},
    };
    DataCenter::eventPropertyData["prop_A"] = tiers;
    DataCenter::eventScheduleZeltoV2.generalEventList = {"ev1", "ev2"};
    DataCenter::eventScheduleZeltoV2.onBoardingGame = "Jewel Catch";
    DataCenter::playerInfo.playfabID = "5A1B2C3D4E5F6071";
    // Marks the tour as finished, so that tests meet the plain menu.
    DataCenter::playerInfo.onBoardingCheckpoint.isAllComplete = true;
    DataCenter::playerInfo.costumeProfile = {1, 2};
}

// The run-wide object comes first, since OpenMenu works through it. The title is in place before
// any menu can be opened, and the closing Step gives the new object its first frame.
MenuSceneFixture::MenuSceneFixture() {
    GlobalScriptScene::Template().Instantiate();
    RegisterClientScenes();
    RegisterInsufficientTicketTemplates();
    RegisterMenuContent();
    FillDemoTitle();
    Step();
}

// False when the run-wide object is missing or the menu does not become the active scene within
// the limit.
bool MenuSceneFixture::OpenMenu() {
    if (!global()) return false;
    global()->OpenLoadingScreen(CONSTANT_VARIABLE::MENU_SCENE, true);
    return RunUntil([] { return engine::SceneManager::GetActiveScene().name == CONSTANT_VARIABLE::MENU_SCENE; }, 60 * 10);
}

// The scene is already active while the loading screen still covers it, so this waits for the
// cover to go as well. `global()` is asked again on each check, as it may be null.
bool MenuSceneFixture::OpenMenuAndWait() {
    return OpenMenu() && RunUntil([this] { return global() && !global()->IsActiveLoadingObject(); }, 60 * 5);
}

bool MenuSceneFixture::Shown(std::string_view path) {
    engine::GameObject* go = Find(path);
    return go && go->activeInHierarchy();
}

void MenuSceneFixture::RegisterStandInTab(const std::string& key, int tab) {
    // The builder runs later, when the template is instantiated, and so keeps its own copies of
    // `tab` and `key`.
    content::TemplateCatalog::Main().RegisterTemplate(key, engine::Prefab(key, [tab, key](engine::Transform* parent) {
        engine::GameObject* root = ui::CreateUIObject(key, parent, ui::RectSpec::Stretch());
        root->AddComponent<StandInTab>()->tab = static_cast<TAB_MENU>(tab);
        return root;
    }));
    ResolveMenuLocations();
}

// Like the tab version, but the object gets a name of its own instead of the key, so tests can
// find it by path, and it records no tab.
void MenuSceneFixture::RegisterStandIn(const std::string& key, const std::string& name) {
    content::TemplateCatalog::Main().RegisterTemplate(key, engine::Prefab(key, [name](engine::Transform* parent) {
        return ui::CreateUIObject(name, parent, ui::RectSpec::Stretch());
    }));
    ResolveMenuLocations();
}

} // namespace menu_test
