#pragma once
// Colours that stand for pictures the desktop does not have: every sprite key
// gets its own stable colour, and each currency's inline icon its badge.
#include <string_view>

#include "platform/engine/Color.hpp"

namespace desktop {

enum class BadgeShape { Ticket, Coin, AdQuota, Unknown };

struct CurrencyBadge {
    engine::Color fill;
    engine::Color edge;
    BadgeShape shape = BadgeShape::Unknown;
};

class SpritePalette {
public:
    /// A stable, fairly saturated colour for a sprite key; white for no sprite,
    /// so that a plain image shows its own colour.
    static engine::Color ColorForKey(std::string_view spriteKey);
    /// The badge of `<sprite=N>` in rich text: N is the currency's index
    /// (0 silver ticket, 1 golden ticket, 2 platinum ticket, 3 coin, 4 and 5 the
    /// two ad quotas); other indices get a grey badge.
    static CurrencyBadge BadgeForIndex(int index);
};

} // namespace desktop
