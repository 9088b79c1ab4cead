#pragma once
// Crediting one slot prize to the local copy, the way the server grants it:
// "TG" and "TS" to the wallet (quest check on), bricks without a cap, shields
// and cannons up to the island's limits. The treasure panel and the payout
// share it, so a cannon the server granted in a treasure is on the counter.
#include <string_view>

/// What the prize changed, for the caller's displays and sounds.
enum class SlotPrizeKind { None, Golden, Silver, Brick, Shield, Cannon };

/// Credits `amount` of `itemId`; None (and no change) for an id the table lacks.
SlotPrizeKind CreditSlotPrize(std::string_view itemId, int amount);
