/*
 * Holds the title's settings as plain values with neutral defaults, grouped into nested records
 * that can be compared as a whole.
 */
#pragma once
// The title's configuration ("constantVariable"): entry gate, versions,
// content download, limits, request cooldowns and event-stream switches.
#include <string>
#include <vector>

/// Banner switches per screen.
struct DefaultBannerToggle {
    bool menu = false;
    bool slot = false;
    bool island = false;
    bool prematch = false;
    bool endResult = false;
    bool practice = false;

    // The defaulted comparison takes in new fields by itself; ConfigVariable's own comparison
    // relies on this one existing.
    bool operator==(const DefaultBannerToggle&) const = default;
};

/// The backend event-stream flag sent with each cloud call.
struct PlayStreamToggle {
    // Each switch covers one kind of call, so turning one on leaves the rest off.
    bool pollfishReward = false;
    bool newbieQuestReward = false;
    bool generateToken = false;
    bool registerMatch = false;
    bool claimAdjoeReward = false;
    bool claimMyChipsReward = false;
    bool spinRoulette = false;

    bool operator==(const PlayStreamToggle&) const = default;
};

/// Request cooldowns, whole seconds.
struct DelayVariable {
    // Being integers, these cannot express part of a second; a minute and a half is 90.
    int delayChallengeLimit = 0;
    int delaySaveNewbieQuest = 0;
    int delayGetFriendList = 0;
    int delayGetFriendChallenge = 0;
    int delayGetMatchHistory = 0;
    int delayGetPrizeInventory = 0;
    int delayCheckPrizeOfferwall = 0;

    bool operator==(const DelayVariable&) const = default;
};

class ConfigVariable {
public:
    bool showComic = false;
    float loginEnterDelay = 0.0f;
    int adsIntersitialThreshold = 0;
    bool useFirebaseAuth = false;
    int loadBannerTimeCounter = 0;
    int friendsLimit = 0;
    int friendsChallengeLimit = 0;
    int abilityCount = 0;
    int zeltoCoinPhoneReq = 0;
    int retryAdsLimit = 0;
    int adsPopupTimer = 0;
    int phoneChangeDuration = 0;
    // Stays false until a loaded configuration sets it, so a default record does not grant entry.
    bool allowEnterGame = false;
    bool allowPlayHighVersion = false;
    int downloadRetry = 0;
    bool isPartialDownload = false;
    int scriptVersion = 0;
    int scriptVersionHigher = 0;
    std::string versiKlien;
    std::string versiAddressableBundle;
    // Version texts compare character by character, so "1.0" and "1.00" count as different.
    std::string versiAddressableBundleHigher;
    std::string maintenaceNotif;
    std::string whatsappContact;
    std::vector<std::string> baseBundleURL;
    int versiAssetBundle = 0;
    DefaultBannerToggle defaultBannerToggle;
    PlayStreamToggle playStreamToggle;
    DelayVariable delayVariable;

    // The order of baseBundleURL counts too: the same addresses in another order make two
    // configurations unequal.
    bool operator==(const ConfigVariable&) const = default;
};
