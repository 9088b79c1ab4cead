/*
 * Checks when a sprite set counts as usable, how its lookups behave at the ends of the lists, and
 * that a registered set can be loaded by key. The first two tests work on plain values; the last
 * needs the engine fixture, since its load finishes while frames run.
 */
#include <gtest/gtest.h>

#include "client/assets/MatchIdentity.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "tests/support/EngineTest.hpp"

namespace testing_support {
namespace {

using MatchIdentityAsset = EngineTest;

TEST(MatchIdentity, ASetServesOnlyWithWalkFramesAndAJumpSprite) {
    auto set = [](std::vector<content::SpriteRef> walk, std::vector<content::SpriteRef> jump) {
        MatchIdentity made;
        made.fishSpriteWalk = std::move(walk);
        made.fishSpriteJump = std::move(jump);
        return made;
    };
    struct Case {
        const char* name;
        MatchIdentity set;
        std::string problem;
    };
    // An empty problem text means the set can serve. When both lists are empty the two complaints
    // are joined with "and", so neither hides the other.
    const Case cases[] = {
        {"whole", set({{"w0"}, {"w1"}}, {{"j0"}}), ""},
        {"no walk", set({}, {{"j0"}}), "no walk frames"},
        {"no jump", set({{"w0"}}, {}), "no jump sprite"},
        {"empty", set({}, {}), "no walk frames and no jump sprite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.set.Problem(), c.problem);
    }
}

TEST(MatchIdentity, LookupsNeverReachPastTheLists) {
    const MatchIdentity set{.fishSpriteWalk = {{"w0"}, {"w1"}}, .fishSpriteJump = {{"j0"}, {"j1"}}};
    EXPECT_EQ(set.WalkFrameCount(), 2);
    EXPECT_EQ(set.WalkFrame(1)->key, "w1");
    // Two frames have indexes 0 and 1, so 2 is the first index past the end and gives null, as -1
    // does.
    EXPECT_EQ(set.WalkFrame(2), nullptr);
    EXPECT_EQ(set.WalkFrame(-1), nullptr);
    // The death picture is the first jump sprite: j0 here, although j1 exists too.
    EXPECT_EQ(set.DeathSprite()->key, "j0");
    EXPECT_EQ(MatchIdentity{}.DeathSprite(), nullptr);
    EXPECT_EQ(MatchIdentity{}.WalkFrame(0), nullptr);
}

TEST_F(MatchIdentityAsset, ARegisteredSetLoadsFromTheCatalogueByItsKey) {
    // The main catalogue is shared across the run, so it is emptied before and after to keep
    // set_test from meeting other tests' entries.
    content::ContentCatalog::Main().Reset();
    RegisterMatchIdentity("set_test", {.ID = 7, .fishSpriteWalk = {{"w0"}}, .fishSpriteJump = {{"j0"}}});
    auto load = content::ContentCatalog::Main().LoadAssetAsync<MatchIdentity>("set_test");
    ASSERT_TRUE(RunUntil([&] { return load->IsDone(); }, 10));
    ASSERT_TRUE(load->Result());
    EXPECT_EQ(load->Result()->ID, 7);
    EXPECT_EQ(load->Result()->WalkFrame(0)->key, "w0");
    content::ContentCatalog::Main().Release(load);
    content::ContentCatalog::Main().Reset();
}

} // namespace
} // namespace testing_support
