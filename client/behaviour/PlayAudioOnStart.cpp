/*
 * The channel is chosen anew at each enable; without the run-wide object nothing plays and no
 * later attempt is made.
 */
#include "client/behaviour/PlayAudioOnStart.hpp"

#include "client/global/GlobalScriptScene.hpp"

void PlayAudioOnStart::OnEnable() {
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    if (!global) return;
    switch (sourceCode) {
    case 3: global->PlayAudioSFX3(clipSFX); break;
    case 2: global->PlayAudioSFX2(clipSFX); break;
    default: global->PlayAudioSFX1(clipSFX); break;
    }
}
