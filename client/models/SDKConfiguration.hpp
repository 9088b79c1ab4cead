/*
 * Groups switches that start off: each flag is false, the version 0 and the texts empty, so
 * nothing is turned on until parsed data replaces these values.
 */
#pragma once
// Title data "sdkConfiguration": ads and service switches.
#include <string>

struct AdjoeConfig {
    bool isActive = false;
    std::string playtimeHash;
};

struct SDKConfiguration {
    int pushNotifVersion = 0;
    bool tapJoyToggle = false;
    bool useOnAppQuit = false;
    bool initAdsOnLogin = false;
    bool isBannerAdaptive = false;
    bool bannerSlotSceneToggle = false;
    bool intersitialMenuToggle = false;
    bool intersitialGamePracticeToggle = false;
    bool forceGameTaskIntersitial = false;
    std::string thumbnailAdScreenName;
    AdjoeConfig adjoeConfig;
};
