// The campaign strip of a pause or score panel and the end-of-game pop-up:
// their art, mediums, impressions, real-time exposure, taps and the pop-up's
// close countdown.
#include <gtest/gtest.h>

#include "client/brand/BrandPlacementCampaignGame.hpp"
#include "client/brand/BrandPlacementEndGame.hpp"
#include "client/brand/BrandTemplates.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Time.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UIObject.hpp"
#include "tests/client/brand/BrandTest.hpp"

namespace testing_support {
namespace {

using engine::GameObject;

class BrandCampaignTest : public BrandTest {
protected:
    BrandCampaignTest() {
        BrandPlacementContent set = KopiSet();
        set.currentIndexSecondary = 2;  // the last match showed Susu Murni
        // The table holds this one set, with its secondary index already chosen. Tests that need
        // another choice change it through Current() before they create a strip or pop-up.
        UseTable({set});
        GameObject* camera = GameObject::Create("Main Camera");
        // The main camera is looked up by this tag; without it the pop-up's canvas would have no
        // camera to be compared with.
        camera->tag = "MainCamera";
        camera->AddComponent<engine::Camera>();
    }
    BrandPlacementCampaignGame* Strip() {
        ui::Canvas* panel = ui::CreateCanvas("PanelPause");
        // Instantiated under the panel, so every path in the strip tests begins with
        // "PanelPause/BrandCampaignGame".
        GameObject* strip = brand::CampaignGameTemplate().Instantiate(panel->transform());
        Step(0.0);  // zero-length, so the exposure counts only the test's own time
        return strip->GetComponent<BrandPlacementCampaignGame>();
    }
    // True only if the object exists and all its parents are active. A missing object and a hidden
    // one both give false, so a negative check does not prove that the path exists.
    static bool Shown(const std::string& path) {
        GameObject* go = Find(path);
        return go && go->activeInHierarchy();
    }
};

TEST_F(BrandCampaignTest, TheStripShowsThePrimaryAndTheSecondaryTheLastMatchChose) {
    // The script has to be set before the strip is created, since the default picture is drawn
    // during creation.
    engine::Random::Script({2});  // the last default picture
    BrandPlacementCampaignGame* strip = Strip();
    EXPECT_TRUE(Shown("PanelPause/BrandCampaignGame/PrimarySlot/BrandPrimary/brand_kopi"));
    EXPECT_FALSE(Shown("PanelPause/BrandCampaignGame/PrimarySlot/BrandPrimary/brand_pulsa"));
    const std::string secondary = "PanelPause/BrandCampaignGame/SecondarySlot/BrandSecondary/brand_kopi/";
    EXPECT_TRUE(Shown(secondary + "ads_susu"));
    EXPECT_FALSE(Shown(secondary + "ads_teh"));
    EXPECT_EQ(strip->imgDefaultSecondary->sprite, brand::DefaultSecondarySprites().back().key);
}

TEST_F(BrandCampaignTest, TheMediumsFollowThePlacement) {
    BrandPlacementCampaignGame* strip = Strip();
    // Until InitialCampaign is called the medium is "NONE", and anything reported by then goes out
    // under that name.
    EXPECT_EQ(strip->mediumPrimary(), "NONE");
    strip->InitialCampaign(CAMPAIGN_GAME_PLACEMENT::SCORE);
    EXPECT_EQ(strip->mediumPrimary(), "CampaignScorePrimary");
    EXPECT_EQ(strip->mediumSecondary(), "CampaignScoreSec");
    strip->InitialCampaign(CAMPAIGN_GAME_PLACEMENT::PAUSE);
    EXPECT_EQ(strip->mediumPrimary(), "CampaignPausePrimary");
    EXPECT_EQ(strip->mediumSecondary(), "CampaignPauseSec");
    // The value 7 matches no placement. The mediums from the preceding PAUSE call stay as they
    // are, rather than going back to "NONE".
    strip->InitialCampaign(static_cast<CAMPAIGN_GAME_PLACEMENT>(7));
    EXPECT_EQ(strip->mediumPrimary(), "CampaignPausePrimary") << "an unknown placement changes nothing";
}

TEST_F(BrandCampaignTest, EachEnableIsAnImpressionAndExposureRunsInRealTime) {
    BrandPlacementCampaignGame* strip = Strip();
    strip->InitialCampaign(CAMPAIGN_GAME_PLACEMENT::PAUSE);
    // With the time scale at zero, game time stands still, so any exposure measured from here must
    // come from real time.
    engine::Time::SetTimeScale(0.0f);  // the match is paused behind the panel
    RunReal(1.25);
    strip->gameObject()->SetActive(false);
    RunReal(3.0);  // hidden: no exposure
    strip->gameObject()->SetActive(true);
    RunReal(0.5);
    // Creation is the first enable and the reactivation the second. Exposure adds up over both
    // visible spans, 1.25 + 0.5 = 1.75, and leaves out the 3.0 in between.
    EXPECT_EQ(strip->impressionCount(), 2);
    strip->SendAnalytic();
    // Each slot sends its impression count and then its seconds, primary before secondary. Both
    // slots report the same numbers because they are shown and hidden together with the strip.
    EXPECT_EQ(BrandEvents(), (std::vector<std::string>{"CampaignImpression|Kopi Nusantara|CampaignPausePrimary|2",
                                                       "CampaignExposure|Kopi Nusantara|CampaignPausePrimary|1.75",
                                                       "CampaignImpression|Susu Murni|CampaignPauseSec|2",
                                                       "CampaignExposure|Susu Murni|CampaignPauseSec|1.75"}));
}

TEST_F(BrandCampaignTest, ATapOpensTheBrandsAddressAndCountsAClick) {
    BrandPlacementCampaignGame* strip = Strip();
    strip->InitialCampaign(CAMPAIGN_GAME_PLACEMENT::SCORE);
    ASSERT_TRUE(Click("PanelPause/BrandCampaignGame/PrimarySlot/BtnTapPrimary"));
    ASSERT_TRUE(Click("PanelPause/BrandCampaignGame/SecondarySlot/BtnTapSecondary"));
    EXPECT_EQ(engine::Application::OpenedUrls(),
              (std::vector<std::string>{"https://kopi.example.test", "https://brand.example.test"}));
    // A tap sends its click event at once, with a count of 1, and does not wait for the impression
    // report.
    EXPECT_EQ(BrandEvents(), (std::vector<std::string>{"CampaignClick|Kopi Nusantara|CampaignScorePrimary|1",
                                                       "CampaignClick|Susu Murni|CampaignScoreSec|1"}));
}

TEST_F(BrandCampaignTest, ABrandWithoutAnAddressIgnoresTaps) {
    // The index must change before Strip(), which reads the choice while it builds the slot.
    Current().currentIndexSecondary = 1;  // Roti Pagi has no address
    BrandPlacementCampaignGame* strip = Strip();
    // The argument selects the slot: false is the secondary, true the primary. With no address the
    // tap is dropped before both effects, so neither a page nor a click event results.
    strip->BtnAction_TapAds(false);
    EXPECT_TRUE(engine::Application::OpenedUrls().empty());
    EXPECT_TRUE(BrandEvents().empty());
}

TEST_F(BrandCampaignTest, ASecondaryWithoutArtShowsNothingButIsReported) {
    // No art object bears this id, so the brand's whole art stays hidden and the default picture
    // remains in its place.
    Current().secondaryBrand[2].objectAdsID = "ads_missing";
    BrandPlacementCampaignGame* strip = Strip();
    EXPECT_FALSE(Shown("PanelPause/BrandCampaignGame/SecondarySlot/BrandSecondary/brand_kopi"));
    EXPECT_TRUE(Shown("PanelPause/BrandCampaignGame/SecondarySlot/ImgDefaultSecondary"));
    strip->SendAnalytic();
    // Two events for each of the two slots. Stopping here on another count keeps the index below
    // within range.
    ASSERT_EQ(BrandEvents().size(), 4u);
    // The third event is the secondary's impression. Its medium reads "NONE" because this test
    // never calls InitialCampaign.
    EXPECT_EQ(BrandEvents()[2], "CampaignImpression|Susu Murni|NONE|1");
}

class BrandPopupTest : public BrandCampaignTest {
protected:
    // The wait time and the templates must be in place before the instance is requested, because
    // the pop-up takes its countdown from the shared data as it starts. A failed load gives null,
    // which each caller has to check before using the result.
    BrandPlacementEndGame* Popup(int waitTime, bool portrait = true) {
        DataCenter::newBrandPlacements.campaignWaitTime = waitTime;
        brand::RegisterBrandContent();
        auto handle = content::TemplateCatalog::Main().InstantiateAsync(portrait ? brand::KEY_POPUP_VERTI : brand::KEY_POPUP_HORI);
        EXPECT_TRUE(RunUntil([&] { return handle->IsDone(); }, 10, 0.0));
        GameObject* root = handle->Result().Get();
        return root ? root->GetComponent<BrandPlacementEndGame>() : nullptr;
    }
};

TEST_F(BrandPopupTest, TheCloseButtonAppearsAfterTheWaitCountedInRealTime) {
    BrandPlacementEndGame* popup = Popup(3);
    ASSERT_NE(popup, nullptr);
    engine::Time::SetTimeScale(0.0f);
    const std::string text = "CanvasBrandPopup/Panel/TxtWait";
    std::vector<std::string> seen;
    // The text is read at the start of each second: 3 at once, 2 after one second, 1 after two.
    // Once the third second has run, the button takes the text's place.
    for (int second = 0; second < 3; ++second) {
        seen.push_back(TextOf(text));
        EXPECT_FALSE(Shown("CanvasBrandPopup/Panel/BtnTutup"));
        RunReal(1.0);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Dapat ditutup dalam 3 detik", "Dapat ditutup dalam 2 detik",
                                              "Dapat ditutup dalam 1 detik"}));
    EXPECT_TRUE(Shown("CanvasBrandPopup/Panel/BtnTutup"));
    EXPECT_FALSE(Shown(text));
}

TEST_F(BrandPopupTest, WithoutAWaitTheCloseButtonShowsAtOnce) {
    // This case also loads the landscape template, which uses the same object paths as the
    // portrait one.
    ASSERT_NE(Popup(0, false), nullptr);
    EXPECT_TRUE(Shown("CanvasBrandPopup/Panel/BtnTutup"));
    EXPECT_FALSE(Shown("CanvasBrandPopup/Panel/TxtWait"));
}

TEST_F(BrandPopupTest, ItSitsOnTheMainCameraAndShowsTheCurrentArt) {
    BrandPlacementEndGame* popup = Popup(1);
    ASSERT_NE(popup, nullptr);
    auto* canvas = popup->GetComponent<ui::Canvas>();
    EXPECT_EQ(canvas->worldCamera.Get(), engine::Camera::main());
    EXPECT_FLOAT_EQ(canvas->planeDistance, 10.0f);
    EXPECT_TRUE(Shown("CanvasBrandPopup/Panel/PrimarySlot/PrimaryBrand/brand_kopi"));
    EXPECT_TRUE(Shown("CanvasBrandPopup/Panel/SecondarySlot/BrandSecondary/brand_kopi/ads_susu"));
}

TEST_F(BrandPopupTest, ClosingReportsTheRealTimeExposureAndReleasesThePopup) {
    ASSERT_NE(Popup(2), nullptr);
    engine::Time::SetTimeScale(0.0f);
    // 2.5 seconds is past the wait of 2, so the close button is there to click. The reported
    // exposure is the full 2.5, with the wait included.
    RunReal(2.5);
    ASSERT_TRUE(Click("CanvasBrandPopup/Panel/BtnTutup"));
    // The events are checked before the next step, so the report is sent by the click itself and
    // not by the later removal of the object.
    EXPECT_EQ(BrandEvents(), (std::vector<std::string>{"CampaignImpression|Kopi Nusantara|CampaignPopupPrimary|1",
                                                       "CampaignExposure|Kopi Nusantara|CampaignPopupPrimary|2.5",
                                                       "CampaignImpression|Susu Murni|CampaignPopupSec|1",
                                                       "CampaignExposure|Susu Murni|CampaignPopupSec|2.5"}));
    Step();
    EXPECT_EQ(Find("CanvasBrandPopup"), nullptr);
    // Exactly one release and no live instance left: closing returns the pop-up to the catalogue
    // and does so once.
    EXPECT_EQ(content::TemplateCatalog::Main().Releases(), 1u);
    EXPECT_EQ(content::TemplateCatalog::Main().LiveInstanceCount(), 0u);
}

TEST_F(BrandPopupTest, ATapOnThePopupUsesItsMediums) {
    BrandPlacementEndGame* popup = Popup(1);
    ASSERT_NE(popup, nullptr);
    // No time has passed, so the close button is still waiting; taps on the art work regardless.
    // Only the click is sent, as impressions and exposure go out on closing.
    popup->BtnAction_TapAds(true);
    EXPECT_EQ(BrandEvents(), (std::vector<std::string>{"CampaignClick|Kopi Nusantara|CampaignPopupPrimary|1"}));
}

} // namespace
} // namespace testing_support
