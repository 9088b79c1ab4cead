/*
 * Stores the frames and wraps any index onto them.
 */
#include "client/assets/SpriteArray.hpp"

#include <utility>

SpriteArray::SpriteArray(std::vector<content::SpriteRef> frames) : Array(std::move(frames)) {}

const content::SpriteRef& SpriteArray::Frame(int index) const {
    // Static, so the returned reference outlives the call.
    static const content::SpriteRef kNone;
    const int count = FrameCount();
    if (count == 0) return kNone;
    // The second modulo handles negatives: with 4 frames, -1 gives -1, then 3; 5 gives 1.
    const int wrapped = ((index % count) + count) % count;
    return Array[static_cast<size_t>(wrapped)];
}
