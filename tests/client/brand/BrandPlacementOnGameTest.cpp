// The in-match sponsor art: the primary art moved onto the match canvas, the
// secondary rotation kept in the shared table, the main sprite for the games
// that paint it, and the report the result screen asks for.
#include <gtest/gtest.h>

#include "client/brand/BrandArtCatalog.hpp"
#include "client/models/DataCenter.hpp"
#include "client/brand/BrandPlacementOnGame.hpp"
#include "client/brand/BrandTemplates.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"
#include "platform/ui/UIObject.hpp"
#include "tests/client/brand/BrandTest.hpp"

namespace testing_support {
namespace {

using engine::GameObject;

// Each test sets the table first, then the canvas if it wants one, then the art. StartArt runs a
// frame, and by the time it returns the art has already taken its place and chosen its secondary,
// so a canvas or table made afterwards would come too late.
class BrandOnGameTest : public BrandTest {
protected:
    /// The match canvas of a game scene, with a widget of its own.
    static GameObject* MatchCanvas() {
        ui::Canvas* canvas = ui::CreateCanvas("CanvasGame");
        canvas->gameObject()->tag = CONSTANT_VARIABLE::TAG_CANVAS_ACTIVE;
        // Gives the canvas a child before the art arrives, so a test can see it pushed from index
        // 0 to index 1.
        ui::CreateUIObject("TimerBox", canvas->transform());
        return canvas->gameObject();
    }
    /// One match's art, started.
    BrandPlacementOnGame* StartArt(const brand::GameBrandStyle& style = {}) {
        // Instantiating only builds the objects. The frame run by Step() lets the component start,
        // so callers get an art that has already placed itself.
        GameObject* root = brand::GameBrandTemplate("scene_Test", style).Instantiate();
        Step();
        return root->GetComponent<BrandPlacementOnGame>();
    }
};

TEST_F(BrandOnGameTest, ThePrimaryArtMovesOntoTheMatchCanvasAsItsFirstChild) {
    UseTable({KopiSet()});
    GameObject* canvas = MatchCanvas();
    BrandPlacementOnGame* art = StartArt();
    // TimerBox was the only child until the art started, so a sponsor object at index 0 proves it
    // was inserted in front and not appended.
    engine::Transform* primary = canvas->transform()->GetChild(0);
    ASSERT_NE(primary, nullptr);
    EXPECT_EQ(primary->gameObject()->name, "brand_kopi");
    EXPECT_TRUE(primary->gameObject()->activeInHierarchy());
    EXPECT_EQ(canvas->transform()->GetChild(1)->gameObject()->name, "TimerBox");
    // Only the current set's art leaves primaryParent, so brand_pulsa can still be looked up
    // there.
    EXPECT_EQ(art->primaryParent->Find("brand_pulsa")->gameObject()->activeSelf(), false) << "other sets stay off";
}

TEST_F(BrandOnGameTest, WithoutTheMatchCanvasThePrimaryArtStaysOff) {
    UseTable({KopiSet()});
    BrandPlacementOnGame* art = StartArt();
    // The art is found under its own parent here, which shows that it was neither moved nor
    // switched on.
    engine::Transform* primary = art->primaryParent->Find("brand_kopi");
    ASSERT_NE(primary, nullptr);
    EXPECT_FALSE(primary->gameObject()->activeSelf());
}

// Each match advances the set's rotation to the next active secondary, from
// the order drawn at sign-in; a set without an active one shows none.
struct RotationCase {
    const char* name;
    std::vector<bool> active;
    int startIndex;
    std::vector<int> shown;  // index after each of three matches
};

// googletest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the struct's raw bytes.
void PrintTo(const RotationCase& c, std::ostream* os) { *os << c.name; }

class BrandRotationTest : public BrandOnGameTest, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(BrandRotationTest, EachMatchShowsTheNextActiveSecondary) {
    const RotationCase& c = GetParam();
    BrandPlacementContent set = KopiSet();
    // KopiSet() has three secondaries and the flags are read without a bounds check, so each case
    // must give three of them.
    for (size_t i = 0; i < set.secondaryBrand.size(); ++i) set.secondaryBrand[i].statusActive = c.active[i];
    set.currentIndexSecondary = c.startIndex;
    UseTable({set});
    MatchCanvas();
    for (int expected : c.shown) {
        // Each round is one match with a new art object. The rotation index lives in the shared
        // table, so it carries on from the previous round.
        BrandPlacementOnGame* art = StartArt();
        EXPECT_EQ(Current().currentIndexSecondary, expected);
        engine::Transform* group = art->secondaryParent->Find("brand_kopi");
        for (const BrandPlacementUnit& unit : Current().secondaryBrand) {
            // The test for a negative index comes first and short-circuits. Without it, -1 cast to
            // size_t would index far past the end of the list.
            const bool isShown = expected >= 0 && unit.objectAdsID == Current().secondaryBrand[static_cast<size_t>(expected)].objectAdsID;
            // activeInHierarchy also covers the group above the unit: a unit that is on inside a
            // group that is off counts as not shown.
            EXPECT_EQ(group->Find(unit.objectAdsID)->gameObject()->activeInHierarchy(), isShown) << unit.objectAdsID;
        }
        GameObject::Destroy(art->gameObject());
    }
}

// AfterSignIn starts at -1, so the search begins at 0 and takes it; next, 1 is off, so 2 is taken;
// then it wraps to 0. SkipsInactive has only index 1 on and comes back to it every time.
// AllActiveWraps starts at 1 and gives 2, 0, 1. AllInactive stays at -1. The lambda turns the
// case's name into the test's suffix, which must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Rotation, BrandRotationTest,
                         ::testing::Values(RotationCase{"AfterSignIn", {true, false, true}, -1, {0, 2, 0}},
                                           RotationCase{"SkipsInactive", {false, true, false}, -1, {1, 1, 1}},
                                           RotationCase{"AllActiveWraps", {true, true, true}, 1, {2, 0, 1}},
                                           RotationCase{"AllInactive", {false, false, false}, -1, {-1, -1, -1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BrandOnGameTest, TheMainSpriteIsTheShownSecondarysPictureWhenTheGamePaintsIt) {
    UseTable({KopiSet()});
    // The rotation starts at -1, so this first match shows index 0, Teh Segar, whose art id is
    // ads_teh. The next line is a second match on the same table, where a secondary is shown as
    // well but the style flag keeps the sprite empty.
    EXPECT_EQ(StartArt({.useMainSprite = true})->mainSpriteBrand.key, brand::SecondarySpriteKey("ads_teh"));
    EXPECT_TRUE(StartArt({.useMainSprite = false})->mainSpriteBrand.IsEmpty()) << "the game does not paint it";

    BrandPlacementContent quiet = KopiSet();
    for (BrandPlacementUnit& unit : quiet.secondaryBrand) unit.statusActive = false;
    UseTable({quiet});
    EXPECT_TRUE(StartArt({.useMainSprite = true})->mainSpriteBrand.IsEmpty()) << "no secondary was shown";
}

TEST_F(BrandOnGameTest, TheReportGivesTheRealTimeSinceTheArtShowedForBothBrands) {
    UseTable({KopiSet()});
    BrandPlacementOnGame* art = StartArt();
    // Scaled time stands still from here on, so an exposure measured with it would not reach 2.5.
    engine::Time::SetTimeScale(0.0f);  // a paused match still shows the art
    // 2.5 s is 160 frames of 1/64 s, a sum without rounding error, so the exposure can be compared
    // as the exact text "2.5".
    RunReal(2.5);
    art->SendAnalytic();
    // The order is part of the check: primary before secondary, and the impression before the
    // exposure for each. No match canvas was made, so the primary is reported even though its art
    // stays off.
    EXPECT_EQ(BrandEvents(), (std::vector<std::string>{"BrandImpression|Kopi Nusantara|GamePlay|1",
                                                       "BrandExposure|Kopi Nusantara|GamePlay|2.5",
                                                       "BrandImpression|Teh Segar|GamePlay|1",
                                                       "BrandExposure|Teh Segar|GamePlay|2.5"}));
}

TEST_F(BrandOnGameTest, ASetWithoutAnActiveSecondaryReportsOnlyThePrimary) {
    BrandPlacementContent set = KopiSet();
    for (BrandPlacementUnit& unit : set.secondaryBrand) unit.statusActive = false;
    UseTable({set});
    BrandPlacementOnGame* art = StartArt();
    RunReal(1.0);
    art->SendAnalytic();
    EXPECT_EQ(BrandEvents(), (std::vector<std::string>{"BrandImpression|Kopi Nusantara|GamePlay|1",
                                                       "BrandExposure|Kopi Nusantara|GamePlay|1"}));
}

TEST_F(BrandOnGameTest, ASecondaryWithoutArtIsStillNamedInTheReport) {
    BrandPlacementContent set = KopiSet();
    // Replaces the whole list with one active brand whose art id has no object in the template.
    set.secondaryBrand = {Brand("Warung Baru", "ads_none")};
    UseTable({set});
    MatchCanvas();
    BrandPlacementOnGame* art = StartArt();
    // With nothing to show inside it, the whole group stays off, not just the one unit.
    EXPECT_FALSE(art->secondaryParent->Find("brand_kopi")->gameObject()->activeSelf());
    art->SendAnalytic();
    // Two events for the primary come first, so index 2 is the secondary's impression. The
    // assertion stops the test before a shorter list could be indexed out of range.
    ASSERT_EQ(BrandEvents().size(), 4u);
    EXPECT_EQ(BrandEvents()[2], "BrandImpression|Warung Baru|GamePlay|1");
}

TEST_F(BrandOnGameTest, WithNoCurrentSetNothingShowsAndNothingIsSent) {
    UseTable({});  // an empty table leaves no set current
    GameObject* canvas = MatchCanvas();
    BrandPlacementOnGame* art = StartArt({.useMainSprite = true});
    // The one child is TimerBox, so no sponsor art was moved in.
    EXPECT_EQ(canvas->transform()->childCount(), 1);
    EXPECT_TRUE(art->mainSpriteBrand.IsEmpty());
    art->SendAnalytic();
    EXPECT_TRUE(BrandEvents().empty());
}

TEST_F(BrandOnGameTest, EverySponsorOfTheDemoTitleHasArtInTheTemplates) {
    // The shipped title data and the templates' art must not drift apart.
    ASSERT_TRUE(Boot() && SignIn("AB12CD"));
    const BrandPlacementList& table = DataCenter::newBrandPlacements;
    ASSERT_GE(table.brandList.size(), 3u);
    // No frame is run after this, so the art has not started and every set's objects are still
    // under the parents the template gave them. The paths below depend on that.
    GameObject* root = brand::GameBrandTemplate("scene_Test").Instantiate();
    bool allInactiveSet = false;
    bool brandWithoutAddress = false;
    for (const BrandPlacementContent& set : table.brandList) {
        EXPECT_NE(root->transform()->Find("PrimaryBrand/" + set.brandID), nullptr) << set.brandID;
        EXPECT_NE(root->transform()->Find("additionalResources/" + set.brandID), nullptr) << set.brandID;
        for (const BrandPlacementUnit& unit : set.secondaryBrand) {
            EXPECT_NE(root->transform()->Find("SecondaryBrand/" + set.brandID + "/" + unit.objectAdsID), nullptr)
                << unit.objectAdsID;
            // The flag gathers over all sets: a single secondary without an address is enough.
            brandWithoutAddress |= unit.clientURL.empty();
        }
        // The check for an empty list keeps a set that has no secondaries from passing as one
        // whose secondaries are all off.
        allInactiveSet |= !set.secondaryBrand.empty() && !set.HasActiveSecondaryBrand();
    }
    EXPECT_TRUE(allInactiveSet) << "the demo shows a set whose secondaries are all off";
    EXPECT_TRUE(brandWithoutAddress) << "the demo shows a brand that cannot be tapped";
}

} // namespace
} // namespace testing_support
