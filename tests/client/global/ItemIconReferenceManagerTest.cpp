// The icon lookup: its rows from the template's settings, the first-row and
// letter-case rules, and the one live object of the run.
#include <string>

#include <gtest/gtest.h>

#include "client/global/ItemIconReferenceManager.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/SceneManager.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/client/ClientTest.hpp"

namespace {

// The fixture registers the icon template with the main catalog before a test body runs, so that
// the last test can instantiate it by key. The other tests bypass the catalog and build lookups by
// hand from literal rows. What ties them together is the static Instance: the first lookup holds
// it, a later one gives way, and it reads null once the holder's object is gone. Destruction is
// deferred, so a Step has to pass before its effects are checked.
class ItemIconReferenceManagerTest : public testing_support::ClientTest {
protected:
    ItemIconReferenceManagerTest() { RegisterItemIconTemplate(content::TemplateCatalog::Main()); }

    // The rows are assigned before SetActive(true), so whatever the component does on activation
    // already finds them.
    static ItemIconReferenceManager* Create(std::vector<ItemIconReference> rows) {
        engine::GameObject* root = engine::GameObject::Create("ItemIconReference", nullptr, false);
        auto* lookup = root->AddComponent<ItemIconReferenceManager>();
        lookup->iconReference = std::move(rows);
        root->SetActive(true);
        return lookup;
    }
};

TEST_F(ItemIconReferenceManagerTest, TheFirstRowOfAnIdWinsAndLetterCaseCounts) {
    ItemIconReferenceManager* lookup = Create({{"TS", {"icon_first"}}, {"TG", {"icon_gold"}}, {"TS", {"icon_second"}}});
    EXPECT_EQ(lookup->GetItemIcon("TS"), content::SpriteRef{"icon_first"});
    EXPECT_EQ(lookup->GetItemIcon("TG"), content::SpriteRef{"icon_gold"});
    EXPECT_EQ(lookup->GetItemIcon("ts"), std::nullopt) << "ordinal, case included";
    // A bare prefix of an existing id is no match either, and an unknown id gives nullopt, not a
    // default icon.
    EXPECT_EQ(lookup->GetItemIcon("T"), std::nullopt);
    EXPECT_EQ(lookup->GetItemIcon(""), std::nullopt);
}

TEST_F(ItemIconReferenceManagerTest, ASecondLookupDestroysItselfAndTheFirstKeepsItsRows) {
    ItemIconReferenceManager* first = Create({{"MC", {"icon_coin"}}});
    ItemIconReferenceManager* second = Create({{"MC", {"icon_other"}}});
    // No Step has run since the second lookup was created, so its object can still be reached here
    // although its destruction is already pending.
    engine::GameObject* secondObject = second->gameObject();
    EXPECT_TRUE(secondObject->isDestroyPending());
    Step();
    EXPECT_EQ(ItemIconReferenceManager::Instance.Get(), first);
    EXPECT_EQ(ItemIconReferenceManager::Instance->GetItemIcon("MC"), content::SpriteRef{"icon_coin"});
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<ItemIconReferenceManager>().size(), 1u);
    EXPECT_EQ(first->gameObject()->sceneName(), "DontDestroyOnLoad");
    engine::GameObject::Destroy(first->gameObject());
    Step();
    EXPECT_EQ(ItemIconReferenceManager::Instance.Get(), nullptr) << "cleared with its object";
}

TEST_F(ItemIconReferenceManagerTest, WithoutItsBundleTheTemplateHasNoRowsAndSaysSo) {
    // The capture has to exist before the instantiation starts, or a message logged during it
    // would be missed.
    testing_support::LogCapture log;
    auto instance = content::TemplateCatalog::Main().InstantiateAsync(ItemIconReferenceManager::kTemplateKey);
    ASSERT_TRUE(RunUntil([&] { return instance->IsDone(); }, 10));
    ASSERT_EQ(instance->Status(), engine::AsyncStatus::Succeeded) << instance->Error();
    // Without a bundle (a key the manifest does not list) it has no rows and says so.
    ASSERT_NE(ItemIconReferenceManager::Instance.Get(), nullptr);
    EXPECT_TRUE(ItemIconReferenceManager::Instance->iconReference.empty());
    EXPECT_TRUE(log.Contains("ItemIconReferenceManager: no rows"));
}

} // namespace
