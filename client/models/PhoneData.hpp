#pragma once
// The player's phone number with its delayed change (user data "phoneData").
#include <cstdint>
#include <string>

#include "platform/engine/TimeSpan.hpp"

struct PhoneData {
    std::string crrNumber;  // empty when none
    std::string newNumber;
    bool onRequestChange = false;
    int64_t updateDate = 0;  // Unix seconds of the change request

    /// Time left until a requested change takes effect; negative once due.
    engine::TimeSpan GetDuration() const;

    bool operator==(const PhoneData&) const = default;
};
