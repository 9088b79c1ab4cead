#pragma once
// The names of the games; nothing reads them but they name the tuning records.
enum class GAME_NAME {
    CatchJewel = 0,
    TapBaju = 1,
    MatchFish = 2,
    BalanceKasur = 3,
    BoxEgg = 4,
    JumpBox = 5,
    Chicken = 6,
    SmashMan = 7,
    MonsterShoot = 8,
};
