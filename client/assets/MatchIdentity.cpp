/*
 * Bounds-checked reads of a sprite set, a check that names the missing list, and its registration
 * by key.
 */
#include "client/assets/MatchIdentity.hpp"

#include "platform/content/ContentCatalog.hpp"

// The pointer refers into the list itself, so it holds only while the set lives and its frames are
// unchanged.
const content::SpriteRef* MatchIdentity::WalkFrame(int index) const {
    if (index < 0 || index >= WalkFrameCount()) return nullptr;
    return &fishSpriteWalk[static_cast<size_t>(index)];
}

const content::SpriteRef* MatchIdentity::DeathSprite() const { return fishSpriteJump.empty() ? nullptr : &fishSpriteJump.front(); }

std::string MatchIdentity::Problem() const {
    // Tested first, so that a message naming one list means the other has sprites.
    if (fishSpriteWalk.empty() && fishSpriteJump.empty()) return "no walk frames and no jump sprite";
    if (fishSpriteWalk.empty()) return "no walk frames";
    if (fishSpriteJump.empty()) return "no jump sprite";
    return {};
}

void RegisterMatchIdentity(std::string key, MatchIdentity set) {
    content::ContentCatalog::Main().RegisterDataAsset<MatchIdentity>(std::move(key), std::move(set));
}
