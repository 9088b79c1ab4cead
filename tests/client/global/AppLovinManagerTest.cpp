/*
 * Checks how the ads manager is found and kept as a single instance, and how its banner units
 * behave while the SDK has not been started. The first two tests follow the instance through
 * lookup, duplicate copies, a scene change, destruction and a lookup made before Awake. The last
 * one goes from the manager to its banner manager and on to the unit of each placement.
 * Destruction and scene loads take effect in a later frame, so a Step must come between such a
 * request and the check of its result.
 */
#include <gtest/gtest.h>

#include "client/ads/AppLovinBannerManager.hpp"
#include "client/ads/AppLovinBannerUnit.hpp"
#include "client/ads/AppLovinManager.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/SceneManager.hpp"
#include "tests/client/global/GlobalFixture.hpp"
#include "tests/support/LogCapture.hpp"

using engine::GameObject;

namespace {

class AppLovinManagerTest : public global_test::GlobalFixture {};

TEST_F(AppLovinManagerTest, InstanceIsTheRegisteredOneElseTheFirstFoundElseNone) {
    testing_support::LogCapture log;
    EXPECT_EQ(AppLovinManager::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("AppLovinManager instance not found"));

    GameObject* first = AppLovinManager::Template().Instantiate();
    AppLovinManager* manager = first->GetComponent<AppLovinManager>();
    EXPECT_EQ(AppLovinManager::Instance(), manager);

    // Held by a handle because the copy destroys itself during the next Step; a raw pointer would
    // then dangle and could not be asked whether the object is alive.
    engine::Handle<GameObject> copy(AppLovinManager::Template().Instantiate());
    EXPECT_TRUE(log.Contains("AppLovinManager: another instance exists"));
    Step();
    EXPECT_FALSE(copy.IsValid()) << "a later copy destroys itself";
    EXPECT_EQ(AppLovinManager::Instance(), manager);

    engine::SceneManager::RegisterScene("next", [] {});
    engine::SceneManager::LoadScene("next");
    Step();
    EXPECT_EQ(AppLovinManager::Instance(), manager) << "kept across scene changes";
    EXPECT_FALSE(manager->IsInitialized());

    GameObject::Destroy(first);
    Step();
    // The same message was logged at the start of the test, so without clearing, the last check
    // would pass on that old line.
    log.Clear();
    EXPECT_EQ(AppLovinManager::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("AppLovinManager instance not found"));
}

TEST_F(AppLovinManagerTest, AManagerNotYetAwakeIsFoundInTheScenesAndRegistered) {
    AppLovinManager* building = nullptr;
    {
        engine::ConstructionScope scope;  // a scene being built: Awake waits for its end
        building = GameObject::Create("AppLovinManager")->AddComponent<AppLovinManager>();
        // Awake has not run yet, so the lookup has to find the component by searching, and it
        // registers what it finds.
        EXPECT_EQ(AppLovinManager::Instance(), building);
    }
    // Awake runs by now and meets an instance already registered: itself. It must not take that
    // for another copy and destroy its own object.
    Step();
    EXPECT_EQ(AppLovinManager::Instance(), building) << "its own Awake keeps it";
    EXPECT_TRUE(engine::Handle<AppLovinManager>(building).IsValid());
}

TEST_F(AppLovinManagerTest, BannerUnitsOnePerPlacementAndTheSceneChangeCalls) {
    AppLovinManager* manager = AppLovinManager::Template().Instantiate()->GetComponent<AppLovinManager>();
    AppLovinBannerManager* banners = manager->appLovinBanner.Get();
    ASSERT_NE(banners, nullptr);
    int runtimeCalls = 0, persistentCalls = 0;
    for (AdsBannerPlacement p : {AdsBannerPlacement::MainMenu, AdsBannerPlacement::SlotScene, AdsBannerPlacement::IslandScene}) {
        AppLovinBannerUnit* unit = banners->GetAdsByPlacement(p);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->AdsPlacement(), p);
        // One listener of each kind per unit, so the totals after the removal tell which kind
        // survived.
        unit->OnLoadedBannerAds.AddListener([&] { ++runtimeCalls; });
        unit->OnLoadedBannerAds.AddPersistentListener([&] { ++persistentCalls; });
    }
    // Drops the listeners added at run time and leaves the persistent ones, so invoking the three
    // units gives 0 runtime calls and 3 persistent ones.
    banners->RemoveAllBannerListener();
    for (AdsBannerPlacement p : {AdsBannerPlacement::MainMenu, AdsBannerPlacement::SlotScene, AdsBannerPlacement::IslandScene})
        banners->GetAdsByPlacement(p)->OnLoadedBannerAds.Invoke();
    EXPECT_EQ(runtimeCalls, 0);
    EXPECT_EQ(persistentCalls, 3);

    // Not started: hiding asks nothing of the SDK.
    DataCenter::adsPlacementId.adsPlacementBanner = {{"MainMenu", "menu-unit"}, {"mainmenu", "wrong-case"}};
    // The two keys differ only in case, so the result shows that the placement name is matched
    // exactly.
    AppLovinBannerUnit* menu = banners->GetAdsByPlacement(AdsBannerPlacement::MainMenu);
    menu->LookUpAdsId();
    EXPECT_EQ(menu->AdsId(), "menu-unit");
    AppLovinBannerUnit* slot = banners->GetAdsByPlacement(AdsBannerPlacement::SlotScene);
    slot->LookUpAdsId();
    EXPECT_EQ(slot->AdsId(), "") << "no entry for the placement";
    // The unit is marked ready and asked to show, so the SDK not being started is what keeps the
    // banner hidden.
    menu->SetBannerReady(true);
    menu->ShowHideBanner(true);
    EXPECT_FALSE(menu->IsBannerShown());
    banners->HideAllBannerAds();
    EXPECT_FALSE(menu->IsBannerShown());
}

} // namespace
