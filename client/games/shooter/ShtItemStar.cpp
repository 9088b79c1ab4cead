/*
 * Shows the star's explosion, plays the jackpot sound and adds the score; a missing singleton
 * skips its own step, yet the star still counts as used up.
 */
#include "client/games/shooter/ShtItemStar.hpp"

#include "client/games/shooter/ShtSingleton.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/match/GameManagerPVP.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Transform.hpp"

bool ShtItemStar::Take() {
    if (GameManagerPVP::IsGameOver) return false;
    ShtSingleton* game = ShtSingleton::Instance.Get();
    // The picture's own position is used because the pop-in lifts it by up to 0.5 above the item.
    const engine::Vector3 at = spriteTransform ? spriteTransform->position() : transform()->position();
    if (game) game->SpawnStarExplode(at.x, at.y);
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->PlayAudioSFX2(global->clipjackpotStar);
    if (GameScoreManagerPVP* score = GameScoreManagerPVP::Instance.Get(); score && game)
        score->IncreaseScore(game->shooterAttribut.jackpotBubblePoint);
    return true;
}
