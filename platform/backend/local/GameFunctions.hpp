#pragma once
// The game's server code on the local backend: one source per feature
// (<Feature>Functions.cpp), each registering its cloud functions by name.
namespace backend {

class LocalBackend;

/// Registers every feature's cloud functions; `LocalBackend::Open` calls it.
void RegisterGameFunctions(LocalBackend& backend);

/// "NewPlayerInitialization", "RebalancePlayerData", "CleanPlayerData".
void RegisterSignInFunctions(LocalBackend& backend);
/// "GenerateGameplayToken", "RegisterMatch" (the outcome follows through the
/// realtime database; the match goes into the player's history) and "GetMatchHistory".
void RegisterMatchFunctions(LocalBackend& backend);
/// The progression functions: the mission version ("GameTaskVerification")
/// and the task, category and all-clear rewards; the daily reward and its ad
/// bonus; "ClaimNewbieQuest"; "UpgradeTier"; and the sponsor campaign's
/// legacy script (a parameter with "rewardedCampaignId"). Each grants once.
void RegisterMissionFunctions(LocalBackend& backend);
/// "RollSlotMachine" and "GrantAdsRewardSlotMachine".
void RegisterSlotMachineFunctions(LocalBackend& backend);
/// "GetIslandData", "UpgradeBuilding", "FixBuilding", "RedeemStorage",
/// "UpgradeIsland", "ScoutEnemy" and "RaidStorage".
void RegisterIslandFunctions(LocalBackend& backend);
/// The pack grant of a validated store order (a legacy script call whose
/// parameter holds "starterPack"), once per order.
void RegisterShopFunctions(LocalBackend& backend);

/// "UnlockingTicketContainer": a cashback container's tickets, once;
/// "RedeemCoupon" and "RedeemPromoCode": the demo codes, each once per player;
/// "LotteryRollout": one coupon per player and draw, on a schedule that always
/// has a running draw; "SpinRoulette": a prize of the wheel for its cost and
/// one of its spins, the record renewed daily past its due time.
void RegisterPrizeFunctions(LocalBackend& backend);
/// "ReferralPlayer": a known player's code, not the caller's own, once per
/// player: the welcome reward, the friend's count ("RE") raised and the
/// milestone containers it reaches. "ClaimSurveyReward": a survey's reward, once.
void RegisterReferralFunctions(LocalBackend& backend);
void RegisterSurveyFunctions(LocalBackend& backend);

/// "GetFriendsList" and the relation changes "RequestFriend",
/// "ApproveFriendRequest", "RejectFriendRequest" and "DeleteFriend" (both sides written).
void RegisterFriendFunctions(LocalBackend& backend);

} // namespace backend
