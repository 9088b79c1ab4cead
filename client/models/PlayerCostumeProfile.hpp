#pragma once
// Frame and avatar codes, carried as {"FEM": n, "AVA": n} in the profile's avatar field.
struct PlayerCostumeProfile {
    int FEM = 0;  // frame code
    int AVA = 0;  // avatar code; negative: the uploaded photo

    void InitialValue() { *this = PlayerCostumeProfile{}; }

    bool operator==(const PlayerCostumeProfile&) const = default;
};
