#include "client/menu/MenuSceneV2Manager.hpp"

#include "client/global/GlobalScriptScene.hpp"

void MenuSceneV2Manager::Start() { StartCoroutine(EnumStartUpChain()); }

void MenuSceneV2Manager::Update() {
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->EscapeButtonExit();
}
