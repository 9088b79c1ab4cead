/*
 * Looks up one state's animation, refusing negative indices before the cast to an unsigned type.
 */
#include "client/assets/ShtAnimationSprite.hpp"

const SpriteArray* ShtAnimationSprite::State(int state) const {
    if (state < 0 || static_cast<size_t>(state) >= spriteState.size()) return nullptr;
    return &spriteState[static_cast<size_t>(state)];
}
