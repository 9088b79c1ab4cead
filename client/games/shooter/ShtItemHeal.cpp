/*
 * Heals the player, shows a burst and plays a sound, then reports the item as used up so that the
 * base class hides it.
 */
#include "client/games/shooter/ShtItemHeal.hpp"

#include "client/games/shooter/ShtPlayerMain.hpp"
#include "client/games/shooter/ShtSingleton.hpp"
#include "client/match/GameManagerPVP.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Transform.hpp"

void ShtItemHeal::Awake() {
    // The burst is moved out from under the item, which is switched off right after being taken
    // and would hide a child with it.
    if (ShtSingleton* game = ShtSingleton::Instance.Get(); game && game->bulletTransform && healExplode)
        healExplode->SetParent(game->bulletTransform.Get());
}

bool ShtItemHeal::Take() {
    // Once the match is over a pick-up changes nothing.
    if (GameManagerPVP::IsGameOver) return false;
    ShtSingleton* game = ShtSingleton::Instance.Get();
    if (ShtPlayerMain* player = ShtPlayerMain::Instance.Get(); player && game)
        player->UpdateHealth(game->shooterAttribut.healPoint);
    if (healExplode) {
        healExplode->SetPosition(spriteTransform ? spriteTransform->position() : transform()->position());
        healExplode->gameObject()->SetActive(true);
    }
    if (game) ShtSingleton::PlaySfx(2, game->clipEffHeal);
    return true;
}
