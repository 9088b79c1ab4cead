#pragma once
// Name and photo change blocks (user data "punishmentData", written by the server).
#include <cstdint>

struct PunishmentData {
    int64_t blockDurationIGN = 0;      // Unix seconds; 0 or less: no block
    int64_t blockDurationProfPic = 0;  // Unix seconds; 0 or less: no block

    void InitialValue() { *this = PunishmentData{}; }

    bool operator==(const PunishmentData&) const = default;
};
