// Transform.hpp alone, first: the engine's object headers work in any order.
#include "platform/engine/Transform.hpp"

#include <gtest/gtest.h>

#include "tests/support/EngineTest.hpp"

namespace {

// Used by this test alone, so a lookup for it can match just the one instance added below.
class Leaf : public engine::Component {};

class HeaderOrderTest : public testing_support::EngineTest {};

TEST_F(HeaderOrderTest, QueriesWorkWithTransformIncludedFirst) {
    engine::GameObject* root = engine::GameObject::Create("Root");
    engine::GameObject* child = engine::GameObject::Create("Child", root->transform());
    Leaf* leaf = child->AddComponent<Leaf>();
    EXPECT_EQ(root->GetComponentInChildren<Leaf>(), leaf);
    // The search upwards starts at the object itself, so the child's own transform wins over the
    // root's.
    EXPECT_EQ(child->GetComponentInParent<engine::Transform>(), child->transform());
    EXPECT_EQ(leaf->GetComponentInParent<Leaf>(), leaf);
}

} // namespace
