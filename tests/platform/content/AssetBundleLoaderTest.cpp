/*
 * Runs the asset bundle loader against a loopback web server and a temporary cache folder. A test
 * changes the served bytes or the missing flag, asks for a version through Request, then checks
 * the status, the number of fetches and the files left in the cache. The loader, the template
 * catalogue and the HTTP client are shared by the whole process, so the fixture sets them up
 * before each test and resets them afterwards. The last test follows a loaded bundle further,
 * through a registered template to an instance and its unloading.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/content/AssetBundleLoader.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/JsonRecord.hpp"
#include "platform/net/HttpClient.hpp"
#include "tests/platform/content/ContentFixtures.hpp"
#include "tests/platform/storage/TempDir.hpp"
#include "tests/support/EngineTest.hpp"
#include "tests/support/LoopbackServer.hpp"

using content::AssetBundleLoader;
using engine::AsyncStatus;
using engine::GameObject;

namespace {

namespace fs = std::filesystem;

class AssetBundleLoaderTest : public testing_support::EngineTest {
protected:
    AssetBundleLoaderTest() {
        // The reset comes first because it also drops the host, as the path test shows; settings
        // made before it could be lost.
        loader().Reset();
        content::TemplateCatalog::Main().Reset();
        loader().SetCacheFolder(dir / "bundles");
        // The handler reads bundle and missing when a request arrives, so a test can change what
        // is served between two requests.
        web.server().Get("/AssetBundle/asset_login.bundle", [this](const httplib::Request&, httplib::Response& res) {
            // Counted before the missing check, so a request answered with 404 counts as a fetch
            // too.
            ++fetches;
            if (missing) res.status = 404;
            else res.set_content(bundle, "application/octet-stream");
        });
        EXPECT_TRUE(web.Start());
        loader().SetHost(web.Url("/"));
        // The builder takes its caption from the settings inside the bundle and puts it in the
        // object's name. A caption of "v1" gives "LoginBackground v1", which proves that the
        // bundle's data reached the instance.
        content::TemplateCatalog::Main().RegisterTemplate(
            "prfLogin_background", [](engine::Transform* parent, const content::BundleArchive& data) {
                Json settings;
                data.ReadSettings("prfLogin_background", settings, nullptr);
                return GameObject::Create("LoginBackground " + settings.value("caption", std::string()));
            });
    }
    ~AssetBundleLoaderTest() override {
        // These objects outlive the fixture, so their requests and settings are dropped while the
        // server and the folder still exist.
        net::HttpClient::Main().Reset();
        loader().Reset();
        content::TemplateCatalog::Main().Reset();
    }
    static AssetBundleLoader& loader() { return AssetBundleLoader::Main(); }

    // Expects the request to be pending at first even when the version is cached, so callers can
    // rely on completion arriving later in both cases.
    std::shared_ptr<content::AssetBundleRequest> Request(int version) {
        auto request = loader().Request(loader().LoginBackgroundUrl(), version);
        EXPECT_FALSE(request->IsDone());
        EXPECT_TRUE(RunUntil([&] { return request->IsDone(); }, 1200));
        return request;
    }

    storage_test::TempDir dir;
    testing_support::LoopbackServer web;
    // The bytes the server sends. Replacing them does not affect a version that is already cached.
    std::string bundle = content_test::MakeBundle({{"prfLogin_background.json", R"({"caption":"v1"})"}});
    int fetches = 0;
    bool missing = false;
};

TEST_F(AssetBundleLoaderTest, TheLoginBackgroundLivesAtItsFixedPath) {
    EXPECT_EQ(loader().LoginBackgroundUrl(), web.Url("/AssetBundle/asset_login.bundle"));
    // Without a host set by the test, the loader falls back to its built-in one; the path stays
    // the same.
    loader().Reset();
    EXPECT_EQ(loader().LoginBackgroundUrl(), "https://assets.zelto.id/AssetBundle/asset_login.bundle");
}

TEST_F(AssetBundleLoaderTest, AVersionIsFetchedOnceAndThenTakenFromTheCache) {
    auto first = Request(1);
    ASSERT_EQ(first->Status(), AsyncStatus::Succeeded) << first->Error();
    EXPECT_TRUE(first->Result()->data().Contains("prfLogin_background.json"));
    auto second = Request(1);
    ASSERT_EQ(second->Status(), AsyncStatus::Succeeded);
    EXPECT_EQ(fetches, 1);
    EXPECT_EQ(loader().NetworkFetches(), 1u);

    // The content changes together with the version, since asking for version 1 again would be
    // answered from the cache.
    bundle = content_test::MakeBundle({{"prfLogin_background.json", R"({"caption":"v2"})"}});
    auto newer = Request(2);
    ASSERT_EQ(newer->Status(), AsyncStatus::Succeeded);
    EXPECT_EQ(fetches, 2);
    size_t files = 0;
    // is_regular_file adds 0 or 1, so this counts the cached files. Two would mean that version 1
    // was kept beside version 2.
    for (const auto& f : fs::directory_iterator(dir / "bundles")) files += f.is_regular_file();
    EXPECT_EQ(files, 1u) << "the older version is dropped";
}

TEST_F(AssetBundleLoaderTest, AFailedFetchKeepsNothingAndSaysWhy) {
    missing = true;
    auto request = Request(3);
    EXPECT_EQ(request->Status(), AsyncStatus::Failed);
    EXPECT_NE(request->Error().find("HTTP 404"), std::string::npos) << request->Error();
    // Now the server answers with success but the bytes are no bundle. The same version 3 is asked
    // for again, so the earlier failure must not block a new attempt.
    bundle = "not a bundle";
    missing = false;
    auto damaged = Request(3);
    EXPECT_EQ(damaged->Status(), AsyncStatus::Failed);
    // Covers both attempts: neither the 404 nor the unreadable bytes may leave a file that a later
    // request would take for a cached version.
    EXPECT_TRUE(fs::is_empty(dir / "bundles"));
}

TEST_F(AssetBundleLoaderTest, ItsTemplateIsBuiltFromItsDataAndUnloadTakesTheInstancesBack) {
    auto request = Request(1);
    ASSERT_EQ(request->Status(), AsyncStatus::Succeeded);
    auto bundleRef = request->Result();
    auto prefab = bundleRef->LoadAssetAsync("prfLogin_background");
    // This name is neither in the bundle nor registered as a template, so the load has to finish
    // as failed instead of staying pending.
    auto absent = bundleRef->LoadAssetAsync("prfOther");
    ASSERT_TRUE(RunUntil([&] { return prefab->IsDone() && absent->IsDone(); }, 10));
    ASSERT_EQ(prefab->Status(), AsyncStatus::Succeeded) << prefab->Error();
    EXPECT_EQ(absent->Status(), AsyncStatus::Failed);
    GameObject* instance = prefab->Result().Instantiate();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->name, "LoginBackground v1");
    EXPECT_EQ(bundleRef->LiveInstanceCount(), 1u);
    // The handle can be asked whether its object still exists, which the raw pointer can't after
    // the unload.
    engine::Handle<GameObject> handle(instance);
    bundleRef->Unload(true);
    // One step lets the destruction of the instance take effect before the handle is checked.
    Step();
    EXPECT_FALSE(handle.IsValid());
    EXPECT_TRUE(bundleRef->IsUnloaded());
}

} // namespace
