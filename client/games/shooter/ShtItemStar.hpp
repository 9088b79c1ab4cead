#pragma once
// The star pick-up: jackpotBubblePoint score (times the jackpot multiplier),
// only while the match runs; touched after the end it stays and gives nothing.
#include "client/games/shooter/ShtItemBase.hpp"

class ShtItemStar : public ShtItemBase {
protected:
    bool Take() override;
};
