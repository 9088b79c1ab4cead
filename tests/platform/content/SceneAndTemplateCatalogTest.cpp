/*
 * Checks how scenes and templates are loaded by key, with no bundle or manifest set up. A load
 * starts out pending and moves on as the tests step the engine, so assertions sit on both sides of
 * a Step() or a bounded wait. Scene loads either activate themselves or wait for a separate
 * activation; template instances are counted until they are released or destroyed. Both fixtures
 * use a catalogue of their own rather than the main one.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/content/SceneCatalog.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/SceneManager.hpp"
#include "tests/support/EngineTest.hpp"
#include "tests/support/LogCapture.hpp"

using engine::GameObject;

namespace {

class SceneCatalogTest : public testing_support::EngineTest {
protected:
    SceneCatalogTest() {
        catalog.RegisterScene("scene_Menu", [] { GameObject::Create("MenuRoot"); });
        catalog.RegisterScene("scene_Game", [] { GameObject::Create("GameRoot"); });
        // Registered with the engine alone, so loading it is a scene change that does not pass
        // through the catalogue under test.
        engine::SceneManager::RegisterScene("scene_Loading", [] { GameObject::Create("LoadingRoot"); });
    }
    content::SceneCatalog catalog;
};

TEST_F(SceneCatalogTest, HeldLoadIsReadyWithoutActivatingAndActivatesOnRequest) {
    // OldRoot belongs to the open scene and must go on activation; Survivor is exempt and shows
    // that the replacement spares kept objects.
    GameObject::Create("OldRoot");
    auto survivor = GameObject::Create("Survivor");
    GameObject::DontDestroyOnLoad(survivor);

    // With activation held, done means ready: the builder has not run, and letting more frames
    // pass does not start it.
    auto load = catalog.LoadSceneAsync("scene_Menu", /*activateOnLoad=*/false);
    EXPECT_TRUE(RunUntil([&] { return load->IsDone(); }, 20));
    EXPECT_TRUE(load->IsReadyToActivate());
    EXPECT_FALSE(load->IsActive());
    Frames(5);
    EXPECT_EQ(GameObject::Find("MenuRoot"), nullptr) << "held before activation";
    EXPECT_NE(GameObject::Find("OldRoot"), nullptr);

    auto activation = load->ActivateAsync();
    ASSERT_NE(activation, nullptr);
    Step();
    EXPECT_TRUE(activation->IsDone());
    EXPECT_TRUE(load->IsActive());
    EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);
    EXPECT_EQ(GameObject::Find("OldRoot"), nullptr) << "replaces all open scenes";
    EXPECT_NE(GameObject::Find("Survivor"), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "scene_Menu");
    EXPECT_EQ(catalog.LiveSceneCount(), 1u);
    EXPECT_EQ(load->ActivateAsync(), nullptr) << "only once";
}

TEST_F(SceneCatalogTest, ContentIsReleasedWhenTheSceneIsUnloaded) {
    auto menu = catalog.LoadSceneAsync("scene_Menu");
    ASSERT_TRUE(RunUntil([&] { return menu->IsDone(); }, 20));
    EXPECT_TRUE(menu->IsActive()) << "activate on load: done once active";
    EXPECT_FALSE(menu->IsReleased());

    // The change goes through the engine directly, yet the catalogue must notice that its scene
    // has closed and release the load.
    engine::SceneManager::LoadScene("scene_Loading");
    Step();
    EXPECT_TRUE(menu->IsReleased());
    EXPECT_EQ(catalog.LiveSceneCount(), 0u);
    EXPECT_EQ(catalog.Releases(), 1u);

    // The same key again: only the old load is released by the next change.
    auto game1 = catalog.LoadSceneAsync("scene_Game");
    ASSERT_TRUE(RunUntil([&] { return game1->IsDone(); }, 20));
    // Loads are tracked one by one and not by key: when the second scene_Game replaces the first,
    // game1 is released while game2 stays held.
    auto game2 = catalog.LoadSceneAsync("scene_Game");
    ASSERT_TRUE(RunUntil([&] { return game2->IsDone(); }, 20));
    EXPECT_TRUE(game1->IsReleased());
    EXPECT_TRUE(game2->IsActive());
    EXPECT_FALSE(game2->IsReleased());
}

TEST_F(SceneCatalogTest, UnknownOrScriptedFailuresFailOnALaterFrame) {
    testing_support::LogCapture log;
    // Neither failure may show inside the call, so the status is read after one Step(). The
    // scripted failure also cannot be activated: ActivateAsync returns null, and GameRoot is never
    // built.
    auto unknown = catalog.LoadSceneAsync("scene_Nothing");
    catalog.SetLoadFailure("scene_Game", "bundle missing");
    auto failing = catalog.LoadSceneAsync("scene_Game", false);
    EXPECT_FALSE(unknown->IsDone());
    Step();
    ASSERT_TRUE(unknown->IsDone());
    EXPECT_EQ(unknown->Status(), engine::AsyncStatus::Failed);
    EXPECT_NE(unknown->Error().find("scene_Nothing"), std::string::npos);
    EXPECT_EQ(failing->Status(), engine::AsyncStatus::Failed);
    EXPECT_NE(failing->Error().find("bundle missing"), std::string::npos);
    EXPECT_EQ(failing->ActivateAsync(), nullptr);
    Frames(3);
    EXPECT_EQ(GameObject::Find("GameRoot"), nullptr);
}

TEST_F(SceneCatalogTest, DelayFramesHoldTheLoadBack) {
    // A delay of four frames means that the load is still pending after four; it finishes some
    // time after them.
    catalog.SetLoadDelayFrames(4);
    auto load = catalog.LoadSceneAsync("scene_Menu", false);
    Frames(4);
    EXPECT_FALSE(load->IsDone());
    EXPECT_TRUE(RunUntil([&] { return load->IsDone(); }, 10));
}

class TemplateCatalogTest : public testing_support::EngineTest {
protected:
    // Builds a root with one child, so a test can see that the whole tree comes with the instance
    // and hangs below the given parent.
    TemplateCatalogTest() {
        catalog.RegisterTemplate("prfPanel", engine::Prefab("prfPanel", [](engine::Transform* parent) {
            auto* root = GameObject::Create("Panel", parent);
            GameObject::Create("Child", root->transform());
            return root;
        }));
    }
    content::TemplateCatalog catalog;
};

TEST_F(TemplateCatalogTest, InstantiatesUnderTheParentOnALaterFrameAndReleases) {
    auto* parent = GameObject::Create("Canvas");
    auto handle = catalog.InstantiateAsync("prfPanel", parent->transform());
    EXPECT_FALSE(handle->IsDone());
    EXPECT_EQ(parent->transform()->childCount(), 0);
    Step();
    ASSERT_EQ(handle->Status(), engine::AsyncStatus::Succeeded);
    GameObject* panel = handle->Result().Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform()->parent(), parent->transform());
    EXPECT_NE(panel->transform()->Find("Child"), nullptr);
    EXPECT_EQ(catalog.LiveInstanceCount(), 1u);

    testing_support::LogCapture log;
    // Refused calls do not add to the release count. The second release of the panel fails even
    // before the next Step(), so the catalogue gives the instance up at the first call.
    EXPECT_FALSE(catalog.ReleaseInstance(parent)) << "not made here";
    EXPECT_TRUE(catalog.ReleaseInstance(panel));
    EXPECT_FALSE(catalog.ReleaseInstance(panel)) << "twice";
    Step();
    EXPECT_FALSE(handle->Result().IsValid());
    EXPECT_EQ(catalog.LiveInstanceCount(), 0u);
    EXPECT_EQ(catalog.Releases(), 1u);
}

TEST_F(TemplateCatalogTest, FailuresHoldNothing) {
    testing_support::LogCapture log;
    auto* parent = GameObject::Create("Canvas");
    auto unknown = catalog.InstantiateAsync("prfNothing");
    auto orphan = catalog.InstantiateAsync("prfPanel", parent->transform());
    // The parent goes away while the load is pending; the load must then fail rather than build
    // the panel somewhere else.
    GameObject::Destroy(parent);
    // The failure is scripted before the template exists, and registering the template afterwards
    // does not lift it.
    catalog.SetLoadFailure("prfOther", "broken");
    catalog.RegisterTemplate("prfOther", engine::Prefab("prfOther", [](engine::Transform* p) { return GameObject::Create("X", p); }));
    auto scripted = catalog.InstantiateAsync("prfOther");
    Step();
    for (const auto& h : {unknown, orphan, scripted}) {
        ASSERT_TRUE(h->IsDone());
        EXPECT_EQ(h->Status(), engine::AsyncStatus::Failed);
        EXPECT_FALSE(h->Result().IsValid());
    }
    EXPECT_NE(orphan->Error().find("parent"), std::string::npos);
    EXPECT_EQ(catalog.InstancesMade(), 0u);
    EXPECT_EQ(GameObject::Find("Panel"), nullptr);
}

TEST_F(TemplateCatalogTest, InstancesDestroyedWithTheirSceneStopCounting) {
    engine::SceneManager::RegisterScene("other", [] {});
    auto handle = catalog.InstantiateAsync("prfPanel");
    Step();
    EXPECT_EQ(catalog.LiveInstanceCount(), 1u);
    // ReleaseInstance is not called here: the scene change destroys the object, and the live count
    // must follow.
    engine::SceneManager::LoadScene("other");
    Step();
    EXPECT_EQ(catalog.LiveInstanceCount(), 0u);
}

} // namespace
