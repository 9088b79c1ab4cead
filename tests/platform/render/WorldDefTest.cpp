/*
 * Adds render components to game objects through the Add functions and reads back what each
 * definition set. Each call takes a GameObject and a definition with named fields, and returns the
 * component for direct checks. Sprite, text and animator values are checked without running a
 * frame; the particle counts are read after one Step.
 */
#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.hpp"
#include "platform/render/AnimatorDef.hpp"
#include "platform/render/ParticleSystemDef.hpp"
#include "platform/render/SpriteRendererDef.hpp"
#include "platform/render/TextMeshDef.hpp"
#include "tests/support/EngineTest.hpp"

using engine::GameObject;

namespace {

class WorldDefTest : public testing_support::EngineTest {};

TEST_F(WorldDefTest, EachBuilderSetsItsComponentFromItsDefinition) {
    GameObject* go = GameObject::Create("Piece");
    auto* sprite = render::AddSpriteRenderer(go, {.sprite = "gem_red", .size = {0.5f, 2}, .sortingOrder = 3, .flipX = true});
    EXPECT_EQ(sprite->sprite, "gem_red");
    EXPECT_EQ(sprite->size, engine::Vector2(0.5f, 2));
    EXPECT_EQ(sprite->sortingOrder, 3);
    EXPECT_TRUE(sprite->flipX);
    auto* text = render::AddTextMesh(go, {.text = "+10", .fontSize = 0.4f});
    EXPECT_EQ(text->text, "+10");
    EXPECT_FLOAT_EQ(text->fontSize, 0.4f);

    // The default state is the second in the list, so finding "Spin" below shows that the name is
    // followed and not simply the first entry taken.
    auto controller = std::make_shared<const render::AnimatorController>(render::AnimatorController{
        .name = "Coin", .states = {{.name = "Idle"}, {.name = "Spin"}}, .defaultState = "Spin"});
    auto* animator = render::AddAnimator(go, {.controller = controller, .speed = 2.0f});
    EXPECT_EQ(animator->currentStateName(), "Spin");
    EXPECT_FLOAT_EQ(animator->speed, 2.0f);
}

// The def is in place before the component wakes: a system that must not
// play on awake does not, though its object is active and no scope is open.
TEST_F(WorldDefTest, AParticleSystemWakesWithItsSpec) {
    GameObject* go = GameObject::Create("Spark");
    // The rate alone would emit particles, so the zero count after the Step comes from the system
    // not playing.
    auto* quiet = render::AddParticleSystem(go, {.playOnAwake = false, .rateOverTime = 50});
    EXPECT_FALSE(quiet->isPlaying());
    // With a rate of 0, the burst of 12 at time 0 is the only source, which makes the count after
    // one Step exactly 12.
    auto* burst = render::AddParticleSystem(GameObject::Create("Burst"),
                                            {.duration = 0.5f, .loop = false, .rateOverTime = 0, .bursts = {{0.0f, 12}}});
    EXPECT_TRUE(burst->isPlaying());
    Step();
    EXPECT_EQ(burst->particleCount(), 12);
    EXPECT_EQ(quiet->particleCount(), 0);
}

} // namespace
