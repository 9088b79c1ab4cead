#include "client/match/MatchArea.hpp"

#include "client/global/GlobalScriptScene.hpp"
#include "client/match/MatchTemplates.hpp"
#include "client/models/GuardedInt.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "platform/engine/Application.hpp"

void RegisterMatchArea() {
    RegisterMatchTemplates();
    // A tampered value ends the run: the score it would register is not the player's.
    IntegrityGuard::SetFailureHandler([](IntegrityItem item) {
        AnalyticEventModel::SendIntegrityViolationData(ToString(item));
        if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->ExitApp();
        else engine::Application::Quit();
    });
}
