/*
 * Stores textures by key and gives every accepted Put a new version number, so a user of a texture
 * can compare versions to see whether its copy is current.
 */
#include "platform/services/TextureStore.hpp"

namespace services {

TextureStore& TextureStore::Main() {
    static TextureStore store;
    return store;
}

bool TextureStore::Put(std::string key, TexturePixels texture) {
    // Four entries per pixel: a 2 by 3 texture needs 24. Widening before multiplying keeps large
    // sizes from overflowing int.
    const size_t expected = static_cast<size_t>(texture.width) * static_cast<size_t>(texture.height) * 4;
    if (key.empty() || texture.IsEmpty() || texture.pixels.size() != expected) return false;
    // Versions never repeat, even across a Remove, so a drawer's copy can never look current by chance.
    textures_[std::move(key)] = Entry{std::move(texture), nextVersion_++};
    return true;
}

const TextureStore::Entry* TextureStore::FindEntry(std::string_view key) const {
    auto it = textures_.find(std::string(key));
    return it == textures_.end() ? nullptr : &it->second;
}

// Points into the store, so it must not be used after the key is removed or the store cleared.
const TexturePixels* TextureStore::Find(std::string_view key) const {
    const Entry* entry = FindEntry(key);
    return entry ? &entry->pixels : nullptr;
}

uint64_t TextureStore::Version(std::string_view key) const {
    const Entry* entry = FindEntry(key);
    return entry ? entry->version : 0;
}

bool TextureStore::Remove(std::string_view key) { return textures_.erase(std::string(key)) > 0; }

// The version counter keeps running, so textures added later still get new numbers.
void TextureStore::Clear() { textures_.clear(); }

} // namespace services
