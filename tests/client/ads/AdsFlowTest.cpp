// The ads in the whole client on the default ad layer: the agreement prompt
// after the sign-in, and the menu's first interstitial and banner.
#include <gtest/gtest.h>

#include "client/ads/AppLovinInterstitialManager.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/client/ClientTest.hpp"
#include "client/ads/AppLovinManager.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/services/AdMediation.hpp"

namespace {

using services::AdCallKind;

// These tests boot the client, sign in and enter the menu, then check what the player would see
// and what reached the ad SDK. The order Boot, SignIn, EnterMenu matters: the prompt depends on
// the answer stored on the device at sign-in, and the menu is what starts the ads. The sign-in
// code picks the player, "AB12CD" an existing one and "NW78IJ" a new one. Prompt state is read
// from the device settings, ad state from the SDK's call counts and banner.
constexpr const char* kPrompt = "CanvasAdsAgreement/Panel/";
constexpr const char* kMenuInterstitial = "zelto-inter-menu";
constexpr const char* kMenuBanner = "zelto-banner-menu";

class AdsFlowTest : public testing_support::ClientTest {
protected:
    static storage::SettingsStore& Device() { return storage::SettingsStore::Device(); }
    static services::AdMediation& Sdk() { return services::AdMediation::DefaultInstance(); }
    // Signs in on a device that has not answered the prompt yet.
    bool SignInAsking() {
        if (!Boot()) return false;
        // Removed between the boot and the sign-in, so that the sign-in finds no answer and the
        // prompt comes up.
        Device().DeleteKey(CONSTANT_VARIABLE::pref_userAggrement);
        // The agree button stands for the whole prompt: once it can be found, the tests may click.
        return SignIn("AB12CD") && RunUntil([] { return Find(std::string(kPrompt) + "BtnAgree") != nullptr; }, 120);
    }
    // A banner that was never created counts as not visible, so this may be asked before the ads
    // have started.
    static bool BannerVisible() {
        const services::AdBannerState* banner = Sdk().Banner(kMenuBanner);
        return banner && banner->visible;
    }
};

TEST_F(AdsFlowTest, TheAcceptedPromptIsStoredAndRemovedAndItsLinksOpenTheLegalPages) {
    ASSERT_TRUE(SignInAsking());
    EXPECT_FALSE(Device().HasKey(CONSTANT_VARIABLE::pref_userAggrement)) << "nothing stored before the answer";
    ASSERT_TRUE(Click(std::string(kPrompt) + "BtnPrivacy"));
    ASSERT_TRUE(Click(std::string(kPrompt) + "BtnTnc"));
    ASSERT_GE(engine::Application::OpenedUrls().size(), 2u);
    const auto& opened = engine::Application::OpenedUrls();
    // Read from the end of the list, so addresses opened earlier do not matter: privacy was
    // clicked first and the terms last.
    EXPECT_EQ(opened[opened.size() - 2], DataCenter::urlDefinition.URL_PRIVACY);
    EXPECT_EQ(opened.back(), DataCenter::urlDefinition.URL_TNC);

    // Cleared while the prompt is already open, so the link must read its address at the click.
    DataCenter::urlDefinition.URL_EULA.clear();
    // Capturing starts right before the click, so the message found below comes from this link.
    testing_support::LogCapture log;
    const size_t before = opened.size();
    ASSERT_TRUE(Click(std::string(kPrompt) + "BtnEula"));
    EXPECT_EQ(engine::Application::OpenedUrls().size(), before) << "an empty address opens nothing";
    EXPECT_TRUE(log.Contains("Invalid hyperlink code: 2"));

    ASSERT_TRUE(Click(std::string(kPrompt) + "BtnAgree"));
    // One step lets the removal of the prompt take effect before it is looked for.
    Step();
    EXPECT_EQ(Device().GetInt(CONSTANT_VARIABLE::pref_userAggrement), 1);
    EXPECT_EQ(Find("CanvasAdsAgreement"), nullptr);
    EXPECT_TRUE(EnterMenu()) << "the sign-in went on meanwhile";
}

TEST_F(AdsFlowTest, RefusingThePromptClosesTheApp) {
    ASSERT_TRUE(SignInAsking());
    ASSERT_TRUE(Click(std::string(kPrompt) + "BtnRefuse"));
    EXPECT_TRUE(RunUntil([] { return engine::Application::IsQuitRequested(); }, 600));
    // A refusal leaves no stored answer, so the device still counts as not asked.
    EXPECT_FALSE(Device().HasKey(CONSTANT_VARIABLE::pref_userAggrement));
}

TEST_F(AdsFlowTest, AnAnsweredDeviceIsNotAskedAgain) {
    // The stored answer is left alone here, unlike in SignInAsking, so the device counts as having
    // agreed.
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(SignIn("AB12CD"));
    // Gives a prompt time to appear; checking straight after the sign-in would prove little.
    RunFor(1.0);
    EXPECT_EQ(Find("CanvasAdsAgreement"), nullptr);
}

TEST_F(AdsFlowTest, TheMenuShowsItsInterstitialOncePerRunAndThenItsBanner) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(SignIn("AB12CD"));
    ASSERT_TRUE(EnterMenu());
    // A precondition, since a new player would get no ads at all.
    EXPECT_FALSE(TemporaryData::IsNewUser);
    ASSERT_TRUE(RunUntil([] { return Sdk().CallCount(AdCallKind::ShowInterstitial, kMenuInterstitial) == 1; }, 120))
        << "the ad SDK started by the menu, the ad loaded before the curtain lifted";
    AppLovinInterstitialManager* interstitials = AppLovinManager::Instance()->appLovinInterstitial.Get();
    // The flag is false once the first interstitial has been shown, and the later return to the
    // menu must not show another.
    EXPECT_FALSE(interstitials->showedOnFirstMain);
    EXPECT_FALSE(BannerVisible()) << "the banner follows 2 s later";
    RunFor(2.1);
    EXPECT_TRUE(BannerVisible());

    // Back in the menu: the scene change hid the banner, the menu shows it again, and no second interstitial.
    GlobalScriptScene::Instance->OpenLoadingScreen(CONSTANT_VARIABLE::MENU_SCENE, true);
    // The hiding is awaited first. Otherwise the next wait could pass at once, with the old menu
    // still active and its banner still visible.
    ASSERT_TRUE(RunUntil([] { return !BannerVisible(); }, 60));
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().name == CONSTANT_VARIABLE::MENU_SCENE && BannerVisible(); },
                         60 * 10));
    // The count covers the whole run, so 1 means that the return added none, although a reloaded
    // ad was ready.
    EXPECT_EQ(Sdk().CallCount(AdCallKind::ShowInterstitial, kMenuInterstitial), 1);
    EXPECT_TRUE(interstitials->IsInterstitialAdReady(AdsIntersitialPlacement::MainMenu)) << "reloaded after its close";
}

TEST_F(AdsFlowTest, ANewPlayerGetsNeitherTheInterstitialNorTheBanner) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(SignIn("NW78IJ"));
    ASSERT_TRUE(EnterMenu());
    ASSERT_TRUE(TemporaryData::IsNewUser);
    // Well past the 2 s after which the banner would follow for an existing player.
    RunFor(4.0);
    // The SDK did start, so the missing ads come from the player being new and not from a start
    // that never happened.
    EXPECT_TRUE(AppLovinManager::Instance()->IsInitialized());
    // Counted without an id, so an interstitial of another placement would fail the test too.
    EXPECT_EQ(Sdk().CallCount(AdCallKind::ShowInterstitial), 0);
    EXPECT_FALSE(BannerVisible());
}

} // namespace
