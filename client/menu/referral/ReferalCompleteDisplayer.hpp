#pragma once
// The referral reward pop-up: the welcome reward after a friend's code was
// accepted, or a claimed milestone's bundle; granted locally when closed.
#include "client/menu/quest/RewardBundlePopup.hpp"

class ReferalCompleteDisplayer : public RewardBundlePopup {
protected:
    const char* Source() const override { return "Referal"; }
};
