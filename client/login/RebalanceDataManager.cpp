/*
 * Runs one server request from button press to stored result. `_flag` is the gate: it closes
 * before the request leaves and opens again on either outcome. The reply arrives later through
 * callbacks, which reach the prompt by a handle and look the global object up anew.
 */
#include "client/login/RebalanceDataManager.hpp"

#include "client/global/GlobalScriptScene.hpp"
#include "client/login/LoginSceneManager.hpp"
#include "client/login/PlayerInitAnswer.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "client/service/PlayfabAPIAzureFunction.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Text.hpp"

#include <nlohmann/json.hpp>

void RebalanceDataManager::Start() {
    if (auto* canvas = GetComponent<ui::Canvas>(); canvas && engine::Camera::main())
        canvas->worldCamera = engine::Camera::main();
    if (txtTimeInfo && DataCenter::configVariable) txtTimeInfo->SetText(DataCenter::configVariable->maintenaceNotif);
}

void RebalanceDataManager::BtnAction_RebalancePlayer() {
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    if (global) global->PlayDefaultClickButton();
    // A second tap during a request ends here, after the click sound but before another request
    // could start.
    if (!_flag) return;
    _flag = false;
    if (global) global->SetPopupWait(true, false);
    engine::Handle<RebalanceDataManager> self(this);
    // Serves both a failed call and an answer Read refuses: the gate opens again, so the player
    // can retry from the same prompt.
    auto fail = [self](const std::string& message) {
        if (self) self->_flag = true;
        if (GlobalScriptScene* g = GlobalScriptScene::Instance.Get()) g->ShowPopUpClose(message);
    };
    PlayfabAPIAzureFunction::ExecuteFunction(
        CONSTANT_VARIABLE::AzureFunctionName::RebalancePlayerData,
        [self, fail](const Json& detail) {
            std::string why;
            const auto answer = PlayerInitAnswer::Read(detail, why);
            if (!answer) {
                engine::Log::Error("RebalancePlayerData: unusable answer, " + why);
                fail(LoginSceneManager::kDataFailureText);
                return;
            }
            if (self) self->_flag = true;
            // Reached only with a complete answer. This mark and the player data are set even when
            // the prompt is gone; only the gate and the removal need it.
            TemporaryData::IsNewUser = true;
            answer->Apply();
            if (GlobalScriptScene* g = GlobalScriptScene::Instance.Get()) g->SetPopupWait(false);
            if (self) engine::GameObject::Destroy(self->gameObject());
        },
        fail);
}
