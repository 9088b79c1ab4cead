#pragma once
// A fresh client run with the ad service object, the ad-unit ids of a test
// title and the scripted local ad SDK.
#include <string>

#include "client/ads/AppLovinManager.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/services/AdMediation.hpp"
#include "platform/services/Analytics.hpp"
#include "tests/support/client/ClientTest.hpp"

namespace ads_test {

class AdsFixture : public testing_support::ClientTest {
protected:
    AdsFixture() {
        DataCenter::configVariable = ConfigVariable{};
        DataCenter::configVariable->retryAdsLimit = 2;
        DataCenter::adsPlacementId.adsPlacementBanner = {{"MainMenu", "ban-menu"}, {"SlotScene", "ban-slot"}};
        DataCenter::adsPlacementId.adsPlacementIntersitial = {{"MainMenu", "int-menu"}, {"PostGame", "int-post"},
                                                             {"Campaign", "int-camp"}};
        DataCenter::adsPlacementId.adsPlacementRewardedVideo = {{"Daily", "rew-daily"}, {"Slot", "rew-slot"}};
    }
    static services::AdMediation& Sdk() { return services::AdMediation::DefaultInstance(); }
    AppLovinManager* CreateManager() {
        return AppLovinManager::Template().Instantiate()->GetComponent<AppLovinManager>();
    }
    /// The manager, its SDK started (and the first menu banner and interstitial loaded).
    AppLovinManager* StartedManager() {
        AppLovinManager* manager = CreateManager();
        manager->InitAppLovinSDK();
        RunFor(1.0);
        return manager;
    }
    static int AdsErrors(const std::string& adFormat) {
        int count = 0;
        for (const auto& e : services::Analytics::DefaultInstance().Events())
            if (e.name == "ads_error_tracker")
                if (const auto* p = e.Find("ad_format"); p && std::get<std::string>(p->value) == adFormat) ++count;
        return count;
    }
};

} // namespace ads_test
