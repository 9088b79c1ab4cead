/*
 * Sets up the client state a match test starts from, then drives the run one frame at a time. The
 * constructor fills the registries, the shared player data and the test game's static settings.
 * EnterMatch writes the record of the chosen match and opens the loading screen, while
 * PayFirstTierFromMenu goes through the menu's own buttons instead. The RunUntil helpers then
 * advance frames until a condition holds or a frame limit is reached, so a stuck match gives false
 * rather than a hang.
 */
#include "tests/support/match/MatchTest.hpp"

#include <optional>

#include "client/ads/AppLovinManager.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/login/ClientScenes.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/match/MatchArea.hpp"
#include "client/match/MatchResultManager.hpp"
#include "client/menu/event/GeneralGameListDisplayer.hpp"
#include "client/models/AddressLocationGame.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/content/SceneCatalog.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/ui/EventSystem.hpp"

namespace testing_support {

MatchTest::MatchTest(bool standInResults) {
    RegisterClientScenes();
    RegisterMatchArea();
    RegisterTestGame(standInResults);
    // A menu scene that is already registered is kept; the empty one only gives the client a scene
    // to load.
    if (!content::SceneCatalog::Main().HasScene(CONSTANT_VARIABLE::MENU_SCENE))
        content::SceneCatalog::Main().RegisterScene(CONSTANT_VARIABLE::MENU_SCENE, [] { engine::GameObject::Create("MenuStandIn"); });
    // Must follow the registrations above, because a key without a template is skipped.
    FillAddressLocationGame();
    GlobalScriptScene::Template().Instantiate();
    AppLovinManager::Template().Instantiate();
    // The settings and the shown results are static and would otherwise carry over from the
    // previous test.
    TestGameManager::settings = TestGameSettings{};
    StandInResultScreen::shown.clear();

    ConfigVariable config;
    config.abilityCount = 3;
    DataCenter::configVariable = config;
    DataCenter::playerInfo.playfabID = "PLAYER01";
    DataCenter::playerInfo.playerDisplayName = "Budi";
    DataCenter::serverTime = FixedUtcNow();
    TemporaryData::useEffectGameScore = true;
    TemporaryData::useEffectJackpot = true;
}

void MatchTest::FillAddressLocationGame() {
    for (const auto& [key, field] : AddressLocationGame::Slots())
        if (content::TemplateCatalog::Main().HasTemplate(key)) *field = content::ResourceLocation{key, key, "GameObject"};
}

bool MatchTest::EnterMatch(MODE_EVENT mode, const std::string& propertyType, bool portrait, const std::string& scene) {
    // A reference, so these writes go to the shared record; members not set here keep their
    // earlier values.
    EventPropertyOnScore& match = TemporaryData::eventPropertyOnScore;
    match.modeEvent = mode;
    match.isPortrait = portrait;
    match.gameName = kTestGameName;
    match.eventStructure.eventID = "EV_TEST";
    match.eventProperty.propertyName = "Tier Emas";
    match.eventProperty.propertyType = propertyType;
    match.eventProperty.prizePool = 1250000;
    // 500 frames of 1/64 s allow about 7.8 seconds of game time for the scene to load.
    Global()->OpenLoadingScreen(scene, true);
    // Any game's manager: the mini-game tests enter their own scenes.
    return RunUntil([] { return engine::GameObject::FindObjectOfType<GameManagerPVP>() != nullptr; }, 500);
}

bool MatchTest::PayFirstTierFromMenu(const std::string& gameId) {
    constexpr const char* kPage = "CanvasMenuRoot/CanvasRootParent/CanvasDetailGeneralEvent";
    const auto shown = [](const std::string& path) {
        engine::GameObject* go = Find(path);
        return go && go->activeInHierarchy();
    };
    GeneralGameListDisplayer* card = nullptr;
    const auto findCard = [&] {
        // Several cards may match, and the last active one found wins.
        for (GeneralGameListDisplayer* each : engine::GameObject::FindObjectsOfType<GeneralGameListDisplayer>())
            if (each->_eventUnit.gameID == gameId && each->gameObject()->activeInHierarchy()) card = each;
        return card != nullptr;
    };
    if (!RunUntil(findCard, 200) || !ui::EventSystem::Click(card->gameObject())) return false;
    RunFor(0.2);
    if (!Click(std::string(kPage) + "/PropertyList/Content/UnitProperty0/BtnPlay")) return false;
    RunFor(0.2);
    // The detail page does not always open, so its absence is fine, but failing to close an open
    // one ends the attempt.
    if (shown("CanvasDetailTurnament") && !Click("CanvasDetailTurnament/Panel/BtnClose")) return false;
    Step();
    return Click(std::string(kPage) + "/PopupProperty/Panel/BtnGoldenTicket");
}

bool MatchTest::RunUntilPlaying(int maxFrames) {
    return RunUntil([] { return Manager() && Manager()->gameState == GAME_STATE::ON_GAME; }, maxFrames);
}

bool MatchTest::RunUntilResult(int maxFrames) {
    // Counted first, so a result recorded by an earlier match does not end the wait at once.
    const size_t before = StandInResultScreen::shown.size();
    return RunUntil([before] { return StandInResultScreen::shown.size() > before || ResultScreen(); }, maxFrames);
}

MatchResultManager* MatchTest::ResultScreen() {
    auto* screen = engine::GameObject::FindObjectOfType<MatchResultManager>();
    // The screen object can exist before its score is shown, and until then it counts as no
    // result.
    return screen && screen->isShowUIResult() ? screen : nullptr;
}

GameScoreManagerPVP* MatchTest::Score() { return GameScoreManagerPVP::Instance.Get(); }

GlobalScriptScene* MatchTest::Global() { return GlobalScriptScene::Instance.Get(); }

std::string MatchTest::Scene() { return engine::SceneManager::GetActiveScene().name; }

} // namespace testing_support
