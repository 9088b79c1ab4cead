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
#include "platform/ui/Text.hpp"

namespace testing_support {

MatchTest::MatchTest(bool standInResults) {
    RegisterClientScenes();
    RegisterMatchArea();
    RegisterTestGame(standInResults);
    if (!content::SceneCatalog::Main().HasScene(CONSTANT_VARIABLE::MENU_SCENE))
        content::SceneCatalog::Main().RegisterScene(CONSTANT_VARIABLE::MENU_SCENE, [] { engine::GameObject::Create("MenuStandIn"); });
    FillAddressLocationGame();
    GlobalScriptScene::Template().Instantiate();
    AppLovinManager::Template().Instantiate();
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
    EventPropertyOnScore& match = TemporaryData::eventPropertyOnScore;
    match.modeEvent = mode;
    match.isPortrait = portrait;
    match.gameName = kTestGameName;
    match.eventStructure.eventID = "EV_TEST";
    match.eventProperty.propertyName = "Tier Emas";
    match.eventProperty.propertyType = propertyType;
    match.eventProperty.prizePool = 1250000;
    Global()->OpenLoadingScreen(scene, true);
    // Any game's manager: the mini-game tests enter their own scenes.
    return RunUntil([] { return engine::GameObject::FindObjectOfType<GameManagerPVP>() != nullptr; }, 500);
}

bool MatchTest::RunUntilPlaying(int maxFrames) {
    return RunUntil([] { return Manager() && Manager()->gameState == GAME_STATE::ON_GAME; }, maxFrames);
}

bool MatchTest::RunUntilResult(int maxFrames) {
    const size_t before = StandInResultScreen::shown.size();
    return RunUntil([before] { return StandInResultScreen::shown.size() > before || ResultScreen(); }, maxFrames);
}

MatchResultManager* MatchTest::ResultScreen() {
    auto* screen = engine::GameObject::FindObjectOfType<MatchResultManager>();
    return screen && screen->isShowUIResult() ? screen : nullptr;
}

GameScoreManagerPVP* MatchTest::Score() { return GameScoreManagerPVP::Instance.Get(); }

GlobalScriptScene* MatchTest::Global() { return GlobalScriptScene::Instance.Get(); }

std::string MatchTest::Scene() { return engine::SceneManager::GetActiveScene().name; }

engine::GameObject* MatchTest::EventCard(const std::string& eventId) {
    for (GeneralGameListDisplayer* card : engine::GameObject::FindObjectsOfType<GeneralGameListDisplayer>())
        if (card->_eventUnit.eventID == eventId && card->gameObject()->activeInHierarchy()) return card->gameObject();
    return nullptr;
}

std::string MatchTest::EventCardGameName(const std::string& eventId) {
    engine::GameObject* card = EventCard(eventId);
    auto* displayer = card ? card->GetComponent<GeneralGameListDisplayer>() : nullptr;
    return displayer && displayer->txtGameName ? displayer->txtGameName->text : std::string();
}

bool MatchTest::ClickEventCard(const std::string& eventId) {
    engine::GameObject* card = EventCard(eventId);
    if (!card || !ui::EventSystem::Click(card)) return false;
    Step();
    return true;
}

bool MatchTest::PayFirstTierWithGoldenTicket(const std::string& eventId) {
    constexpr const char* kPage = "CanvasMenuRoot/CanvasRootParent/CanvasDetailGeneralEvent";
    if (!ClickEventCard(eventId)) return false;
    RunFor(0.2);
    if (!Click(std::string(kPage) + "/PropertyList/Content/UnitProperty0/BtnPlay")) return false;
    RunFor(0.2);
    if (engine::GameObject* rules = Find("CanvasDetailTurnament"); rules && rules->activeInHierarchy())
        if (!Click("CanvasDetailTurnament/Panel/BtnClose")) return false;
    Step();
    return Click(std::string(kPage) + "/PopupProperty/Panel/BtnGoldenTicket");
}

} // namespace testing_support
