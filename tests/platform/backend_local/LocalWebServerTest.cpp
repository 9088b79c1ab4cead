/*
 * Checks the web server inside the local backend by sending it HTTP requests over the loopback
 * address and comparing the answers with the backend's own state. The fixture opens a fresh
 * backend for a test, which takes its addresses from the rewritten title data or from the server's
 * base URL. Requests are asynchronous, so the engine has to be run until an operation is done
 * before its result is read. Two tests also reach process-wide objects, the bundle loader and the
 * content catalog, and reset them before they end.
 */
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/backend/local/LocalBackend.hpp"
#include "platform/backend/local/LocalBackendImpl.hpp"
#include "platform/content/AssetBundleLoader.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/engine/JsonRecord.hpp"
#include "platform/net/HttpClient.hpp"
#include "tests/platform/storage/TempDir.hpp"
#include "tests/support/EngineTest.hpp"

namespace {

using namespace backend;

class LocalWebServerTest : public testing_support::EngineTest {
protected:
    LocalWebServerTest() {
        std::string error;
        local = LocalBackend::Open({.contentDir = "", .dataDir = ":memory:"}, &error);
        // ASSERT macros return from the enclosing function, which a constructor does not allow, so
        // a failed open is recorded with EXPECT.
        EXPECT_TRUE(local) << error;
    }
    // Runs before the members are destroyed, so the client drops its requests before the fixture
    // lets go of the server.
    ~LocalWebServerTest() override { http.Reset(); }

    // A title data value is itself JSON text, hence the parse. The key must exist, because the
    // result of Find is dereferenced directly.
    Json TitleValue(const std::string& key) const { return Json::parse(*local->Content().titleData.Find(key)); }
    std::string Address(const std::string& name) const { return TitleValue("urlDefinition").at(name).get<std::string>(); }

    // Runs the engine until the request finishes; a request that never does fails the test here.
    net::HttpResponse Await(const net::HttpHandle& op) {
        EXPECT_TRUE(RunUntil([&] { return op->IsDone(); }, 600));
        return op->Result();
    }

    std::unique_ptr<LocalBackend> local;
    net::HttpClient http;
};

TEST_F(LocalWebServerTest, TitleDataAddressesPointAtTheServersPort) {
    const std::string base = local->WebBaseUrl();
    ASSERT_TRUE(base.starts_with("http://127.0.0.1:"));
    // Port 0 is the placeholder that stays in the addresses when no server runs, so the real port
    // must differ.
    EXPECT_NE(base, "http://127.0.0.1:0");
    EXPECT_EQ(Address("URL_LogAssetError"), base + "/LogAssetError");
    EXPECT_EQ(Address("URL_DOWNLOADPROFILE"), base + "/DOWNLOADPROFILE/");
    EXPECT_FALSE(Address("URL_ACCESSKEY").starts_with("http")) << "not an address: left alone";
}

TEST_F(LocalWebServerTest, PlaceholderContentHostsBecomeTheLocalBundleFolder) {
    const Json hosts = TitleValue("constantVariable").at("baseBundleURL");
    // Without this check an empty list would skip the loop and pass.
    ASSERT_FALSE(hosts.empty());
    for (const auto& host : hosts) {
        const std::string url = host.get<std::string>();
        EXPECT_TRUE(url.starts_with("file:///")) << url;
        EXPECT_TRUE(url.ends_with("/content/bundles")) << url;
    }
}

TEST_F(LocalWebServerTest, AssetErrorLogsArePostedAndKept) {
    const std::string log = R"({"playerID":"P1","logHeader":"h","logContent":"c","logError":"e","updateTime":"12/26/2026 13:00:00"})";
    auto answer = Await(http.PostJson(Address("URL_LogAssetError"), log));
    EXPECT_EQ(answer.statusCode, 200);
    const Json envelope = Json::parse(answer.body);
    EXPECT_EQ(envelope.at("error"), "");
    EXPECT_EQ(envelope.at("code"), 200);
    auto refused = Await(http.PostJson(Address("URL_LogAssetError"), "not json"));
    EXPECT_EQ(refused.statusCode, 400);
    // Compared as text, so the log must be stored exactly as posted, not parsed and written again.
    EXPECT_EQ(local->AssetErrorLogs(), std::vector<std::string>{log}) << "only the valid log is kept";
}

TEST_F(LocalWebServerTest, UnknownAddressesAndEscapingBundleNamesAnswer404) {
    // %2F is an encoded slash: the third path decodes to ../backend/title-data.json, which would
    // climb out of the bundle folder.
    for (const std::string path : {"/Nothing", "/AssetBundle/absent.bundle", "/AssetBundle/..%2Fbackend%2Ftitle-data.json",
                                   "/AssetBundle/.hidden"}) {
        auto answer = Await(http.Get(local->WebBaseUrl() + path));
        EXPECT_EQ(answer.statusCode, 404) << path;
    }
}

TEST_F(LocalWebServerTest, ProfilePhotosAreServedByPlayerIdAnd404WithoutOne) {
    auto photo = Await(http.Get(local->WebBaseUrl() + "/DOWNLOADPROFILE/4D5E6F708192A3B4.jpg"));
    EXPECT_EQ(photo.statusCode, 200);
    EXPECT_EQ(photo.Header("Content-Type"), "image/jpeg");
    ASSERT_GE(photo.body.size(), 2u);
    // The cast matters where char is signed: the byte 0xFF would otherwise compare as -1.
    EXPECT_EQ(static_cast<unsigned char>(photo.body[0]), 0xFF) << "a JPEG";
    // In turn: an id without a photo, the right id with another extension, an encoded path to the
    // players file, and an empty id.
    for (const std::string name : {"7C8D9E0F1A2B3C4D.jpg", "4D5E6F708192A3B4.png", "..%2Fbackend%2Fplayers.json", ".jpg"})
        EXPECT_EQ(Await(http.Get(local->WebBaseUrl() + "/DOWNLOADPROFILE/" + name)).statusCode, 404) << name;
}

TEST_F(LocalWebServerTest, RegisteredEndpointsReachTheStateOnTheServersThread) {
    local->RegisterWebEndpoint(
        "GET", "/TitleKey/",
        [](LocalBackend::Impl& state, const LocalWebRequest& request) {
            // With prefix matching, rest is what follows "/TitleKey/": for
            // "/TitleKey/tierData?suffix=!" it is "tierData", and the query supplies "!".
            const std::string* value = state.content.titleData.Find(request.rest);
            if (!value) return LocalWebResponse::Envelope(404, "NotFound", "no key");
            return LocalWebResponse::Envelope(200, "", "", *value + request.Query("suffix"));
        },
        LocalWebMatch::Prefix);
    auto found = Await(http.Get(local->WebBaseUrl() + "/TitleKey/tierData?suffix=!"));
    EXPECT_EQ(found.statusCode, 200);
    EXPECT_EQ(Json::parse(found.body).at("detail"), *local->Content().titleData.Find("tierData") + "!");
    EXPECT_EQ(Await(http.Get(local->WebBaseUrl() + "/TitleKey/absent")).statusCode, 404);
    EXPECT_EQ(Await(http.PostJson(local->WebBaseUrl() + "/TitleKey/tierData", "{}")).statusCode, 404) << "GET only";
}

TEST_F(LocalWebServerTest, ServesTheLoginBackgroundAndIsTheBundleHostOnceInstalled) {
    local->Install();
    EXPECT_EQ(content::AssetBundleLoader::Main().LoginBackgroundUrl(), local->WebBaseUrl() + "/AssetBundle/asset_login.bundle");
    auto answer = Await(http.Get(content::AssetBundleLoader::Main().LoginBackgroundUrl()));
    EXPECT_EQ(answer.statusCode, 200);
    // Binary mode keeps line-ending translation from changing the bytes being compared.
    std::ifstream file(local->ContentDir() + "/bundles/AssetBundle/asset_login.bundle", std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    EXPECT_EQ(answer.body, bytes.str());
    // Destroying the backend must also give the loader its default host back, or it would keep the
    // address of a stopped server.
    local.reset();
    EXPECT_EQ(content::AssetBundleLoader::Main().host(), content::AssetBundleLoader::kDefaultHost) << "uninstalled with it";
}

TEST_F(LocalWebServerTest, TheContentFolderIsAlsoAnHttpContentHostWithScriptableFaults) {
    storage_test::TempDir cache;
    auto& catalog = content::ContentCatalog::Main();
    // The catalog is shared by the whole process, so earlier state is cleared first; the empty
    // cache folder then forces real downloads.
    catalog.Reset();
    catalog.cache().SetFolder(cache.Path());
    auto init = catalog.InitializeAsync(local->WebBaseUrl() + "/content", "1.0.0");
    ASSERT_TRUE(RunUntil([&] { return init->IsDone(); }, 600));
    ASSERT_EQ(init->Status(), engine::AsyncStatus::Succeeded) << init->Error();
    // Refers into the catalog's manifest, so the catalog may be reset only after the last use of
    // bundle.
    const content::ContentBundle& bundle = *catalog.manifest()->BundleOf("dat_contentInfo");
    auto download = [&] {
        auto op = catalog.DownloadDependenciesAsync("dat_contentInfo");
        EXPECT_TRUE(RunUntil([&] { return op->IsDone(); }, 600));
        catalog.Release(op);
        return op;
    };
    // Scripted answers are used up one per request, in order: first a 503, then a body of the
    // right size but wrong bytes, which only the hash check can catch. The third download gets the
    // real file.
    local->ScriptWebAnswer("GET", "/content/" + bundle.file, LocalWebResponse::Envelope(503, "Unavailable"));
    local->ScriptWebAnswer("GET", "/content/" + bundle.file, {200, "application/octet-stream", std::string(bundle.size, 'x')});
    EXPECT_NE(download()->Error().find("HTTP 503"), std::string::npos);
    EXPECT_NE(download()->Error().find("SHA-256"), std::string::npos);
    // Neither failed download may leave a cache entry, or the next one could be satisfied by bad
    // data.
    EXPECT_FALSE(catalog.cache().IsCached(bundle));
    EXPECT_EQ(download()->Status(), engine::AsyncStatus::Succeeded) << "the scripts are used up";
    EXPECT_TRUE(catalog.cache().IsCached(bundle));
    EXPECT_EQ(Await(http.Get(local->WebBaseUrl() + "/content/../backend/title-data.json")).statusCode, 404);
    EXPECT_EQ(Await(http.Get(local->WebBaseUrl() + "/content/src")).statusCode, 404);
    // Done while the temporary cache folder still exists, so the shared catalog does not carry
    // this test's content into the next.
    catalog.Reset();
}

// Uses no fixture, because the fixture always opens its backend with the server option left at its
// default.
TEST(LocalWebServerOffTest, WithoutTheServerTheAddressesStayPlaceholders) {
    std::string error;
    auto local = LocalBackend::Open({.contentDir = "", .dataDir = ":memory:", .webServer = false}, &error);
    ASSERT_TRUE(local) << error;
    EXPECT_EQ(local->WebBaseUrl(), "");
    const Json urls = Json::parse(*local->Content().titleData.Find("urlDefinition"));
    EXPECT_EQ(urls.at("URL_LogAssetError"), "http://127.0.0.1:0/LogAssetError");
}

} // namespace
