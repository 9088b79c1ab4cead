// The own-profile widget of the waiting screen and the post-game interstitial
// requests that the match makes.
#include <memory>

#include <gtest/gtest.h>

#include "client/ads/AppLovinInterstitialManager.hpp"
#include "client/ads/AppLovinInterstitialUnit.hpp"
#include "client/ads/AppLovinManager.hpp"
#include "client/menu/profile/ProfileAvatarFrameSelfLoader.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UIObject.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/match/MatchTest.hpp"

using engine::GameObject;

namespace {

// Builds the own-profile widget by hand, fills the shared DataCenter and checks what SetAttribut
// puts on screen; then drives the interstitial manager and its units directly. The DataCenter
// values are written before the call that reads them: costume, photo and name before SetAttribut,
// placement ids before a unit's first load. Both fixtures take their setup from MatchTest. The ad
// tests reach the manager through the AppLovinManager singleton and compare what was asked of it
// with what a unit reports.
class ProfileSelfTest : public testing_support::MatchTest {
protected:
    // Without a score text the handle stays unset, so SetAttribut has to cope with a widget that
    // has nowhere to write the score. The caller works through the returned pointer, so a second
    // canvas of the same name does no harm.
    ProfileAvatarFrameSelfLoader* Widget(bool withScore) {
        ui::Canvas* canvas = ui::CreateCanvas("Canvas");
        GameObject* root = ui::CreateUIObject("Profile", canvas->transform());
        auto* widget = root->AddComponent<ProfileAvatarFrameSelfLoader>();
        widget->selfAvatarImage = ui::CreateUIObject("Avatar", root->transform())->AddComponent<ui::RawImage>();
        widget->selfFrameImage = ui::CreateImage("Frame", root->transform(), {});
        widget->txtSelfName = ui::CreateText("Name", root->transform(), {}, {});
        if (withScore) widget->txtSelfScore = ui::CreateText("Score", root->transform(), {}, {});
        return widget;
    }
};

TEST_F(ProfileSelfTest, ShowsTheOwnFrameAvatarNameAndScore) {
    PlayerCostumeProfileObject& costume = DataCenter::playerInfo.costumeProfileObject;
    auto frame = std::make_shared<ItemProfileContent>();
    frame->itemIcon = {"frame_3"};
    auto avatar = std::make_shared<AvatarProfileContent>();
    avatar->itemIcon = {"avatar_5"};
    costume.profileFrame = frame;
    costume.profileAvatar = avatar;
    ProfileAvatarFrameSelfLoader* widget = Widget(true);
    widget->SetAttribut(1234567);
    EXPECT_EQ(widget->selfFrameImage->sprite, "frame_3");
    EXPECT_EQ(widget->selfAvatarImage->texture, "avatar_5");
    EXPECT_EQ(widget->txtSelfName->text, "Budi");
    EXPECT_EQ(widget->txtSelfScore->text, "1.234.567");

    // The costume avatar set above stays in place, so this widget has two candidate pictures and
    // the photo has to win over avatar_5.
    DataCenter::playerInfo.pictureThumbnail = {"photo_PLAYER01"};
    DataCenter::playerInfo.playerDisplayName = "<b>Budi</b>";
    ProfileAvatarFrameSelfLoader* other = Widget(false);
    other->SetAttribut(0);
    EXPECT_EQ(other->selfAvatarImage->texture, "photo_PLAYER01") << "the uploaded photo first";
    EXPECT_EQ(other->txtSelfName->PlainText(), "<b>Budi</b>") << "shown as typed";
}

TEST_F(ProfileSelfTest, WithoutLoadedAssetsThePicturesKeepWhatTheyShow) {
    ProfileAvatarFrameSelfLoader* widget = Widget(false);
    // No costume is set here, so a value placed beforehand shows whether SetAttribut leaves the
    // sprite alone or clears it.
    widget->selfFrameImage->sprite = "frame_default";
    widget->SetAttribut(10);
    EXPECT_EQ(widget->selfFrameImage->sprite, "frame_default");
    EXPECT_EQ(widget->selfAvatarImage->texture, "");
}

class InterstitialTest : public testing_support::MatchTest {
protected:
    static AppLovinInterstitialManager* Ads() { return AppLovinManager::Instance()->appLovinInterstitial.Get(); }
};

TEST_F(InterstitialTest, OneUnitPerPlacementAndNothingIsReadyOrShownBeforeTheSdkStarts) {
    // One placement has an id, yet all four must have a unit: units exist independently of the
    // configured ids.
    DataCenter::adsPlacementId.adsPlacementIntersitial = {{"PostGame", "unit-post"}};
    for (AdsIntersitialPlacement p : {AdsIntersitialPlacement::MainMenu, AdsIntersitialPlacement::PostGame,
                                      AdsIntersitialPlacement::IslandScene, AdsIntersitialPlacement::Campaign}) {
        ASSERT_NE(Ads()->GetAdsByPlacement(p), nullptr);
        EXPECT_EQ(Ads()->GetAdsByPlacement(p)->AdsPlacement(), p);
    }
    Frames(1);
    // No frame runs between the load and the show, which is why the two recorded requests must
    // carry the same frame number below.
    Ads()->LoadInterstitial(AdsIntersitialPlacement::PostGame);
    Ads()->ShowInterstitial(AdsIntersitialPlacement::PostGame);
    AppLovinInterstitialUnit* unit = Ads()->GetAdsByPlacement(AdsIntersitialPlacement::PostGame);
    EXPECT_TRUE(unit->IsLoading()) << "passed on to the ad SDK, which refuses loads before its start";
    EXPECT_FALSE(Ads()->IsInterstitialAdReady(AdsIntersitialPlacement::PostGame));
    // Forces the unit's own flag, so the manager's answer can stay false solely because the SDK
    // has not started.
    unit->SetAdsReady(true);
    EXPECT_FALSE(Ads()->IsInterstitialAdReady(AdsIntersitialPlacement::PostGame)) << "not before the SDK started";
    // The request log records what was asked, in call order, even though nothing could be shown.
    ASSERT_EQ(Ads()->requests().size(), 2u);
    EXPECT_EQ(Ads()->requests()[0].kind, InterstitialRequestKind::Load);
    EXPECT_EQ(Ads()->requests()[1].kind, InterstitialRequestKind::Show);
    EXPECT_EQ(Ads()->requests()[1].placement, AdsIntersitialPlacement::PostGame);
    EXPECT_EQ(Ads()->requests()[1].frame, Ads()->requests()[0].frame);
    EXPECT_TRUE(Ads()->showedOnFirstMain);
}

TEST_F(InterstitialTest, AUnitLooksItsIdUpOnTheFirstLoadAndWarnsOnAShowWithoutOne) {
    DataCenter::adsPlacementId.adsPlacementIntersitial = {{"Campaign", "unit-camp"}};
    AppLovinInterstitialUnit* campaign = Ads()->GetAdsByPlacement(AdsIntersitialPlacement::Campaign);
    campaign->LoadInterstitial();
    EXPECT_EQ(campaign->AdsId(), "unit-camp");
    EXPECT_TRUE(campaign->IsLoading());
    AppLovinInterstitialUnit* menu = Ads()->GetAdsByPlacement(AdsIntersitialPlacement::MainMenu);
    menu->LoadInterstitial();
    EXPECT_FALSE(menu->IsLoading()) << "no id: never loads";
    // Set up after the load without an id, so the warning found below belongs to the show.
    testing_support::LogCapture log;
    menu->ShowIntersitial();
    EXPECT_TRUE(log.Contains("[AppLovinInterstitial] Interstitial ID is not set"));
    int calls = 0;
    campaign->OnAdsLoaded.AddListener([&] { ++calls; });
    campaign->OnAdsFail.AddListener([&](const std::string&) { ++calls; });
    // Both listeners raise the same counter, so a result of 0 proves that both events were
    // emptied. It also leaves nothing on the unit that refers to this test's local variable.
    campaign->RemoveAllListener();
    campaign->OnAdsLoaded.Invoke();
    campaign->OnAdsFail.Invoke("x");
    EXPECT_EQ(calls, 0);
}

} // namespace
