/*
 * Calculates colours for sprite keys and looks up badges in a fixed table. A key's hash supplies
 * hue, saturation and value, which FromHsv turns into RGB. No state is kept, so a key's colour
 * does not depend on which keys came before it.
 */
#include "platform/desktop/SpritePalette.hpp"

#include <cmath>
#include <cstdint>

namespace desktop {
namespace {

// Hue is a fraction of a full turn, not degrees. For h = 0.25, s = v = 1: c = 1, hp = 1.5 and x =
// 0.5, so sector 1 gives (0.5, 1, 0).
engine::Color FromHsv(float h, float s, float v) {
    const float c = v * s;
    const float hp = std::fmod(h, 1.0f) * 6.0f;
    const float x = c * (1.0f - std::fabs(std::fmod(hp, 2.0f) - 1.0f));
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hp)) {
    case 0: r = c; g = x; break;
    case 1: r = x; g = c; break;
    case 2: g = c; b = x; break;
    case 3: g = x; b = c; break;
    case 4: r = x; b = c; break;
    default: r = c; b = x; break;
    }
    const float m = v - c;
    return {r + m, g + m, b + m, 1.0f};
}

} // namespace

engine::Color SpritePalette::ColorForKey(std::string_view key) {
    if (key.empty()) return engine::Color::white();
    uint32_t hash = 2166136261u; // FNV-1a
    // Reading bytes as unsigned keeps those above 127 from being sign-extended into the hash's
    // upper bits.
    for (unsigned char ch : key) {
        hash ^= ch;
        hash *= 16777619u;
    }
    const float hue = static_cast<float>(hash & 0xffff) / 65536.0f;
    // Separate hash bits keep the three parts independent. Saturation stays within 0.45 to 0.75
    // and value within 0.7 to 0.95, so no key comes out grey or black.
    const float saturation = 0.45f + static_cast<float>((hash >> 16) & 0xff) / 255.0f * 0.3f;
    const float value = 0.7f + static_cast<float>((hash >> 24) & 0xff) / 255.0f * 0.25f;
    return FromHsv(hue, saturation, value);
}

CurrencyBadge SpritePalette::BadgeForIndex(int index) {
    using engine::Color;
    switch (index) {
    case 0: return {Color::FromBytes(196, 200, 208), Color::FromBytes(110, 116, 128), BadgeShape::Ticket};  // silver
    case 1: return {Color::FromBytes(246, 196, 40), Color::FromBytes(160, 110, 10), BadgeShape::Ticket};    // golden
    case 2: return {Color::FromBytes(150, 226, 240), Color::FromBytes(60, 120, 150), BadgeShape::Ticket};   // platinum
    case 3: return {Color::FromBytes(250, 140, 30), Color::FromBytes(170, 80, 0), BadgeShape::Coin};        // coin
    case 4: return {Color::FromBytes(214, 80, 200), Color::FromBytes(120, 30, 110), BadgeShape::AdQuota};   // slot-machine ads
    case 5: return {Color::FromBytes(70, 190, 90), Color::FromBytes(20, 100, 40), BadgeShape::AdQuota};     // island ads
    default: return {Color::FromBytes(150, 150, 150), Color::FromBytes(80, 80, 80), BadgeShape::Unknown};
    }
}

} // namespace desktop
