/*
 * Exercises content delivery end to end: a catalogue loads a manifest from a loopback or file
 * host, resolves labels to locations, downloads the bundles behind them into a disk cache, and
 * builds templates, scenes and assets from the cached data. The main catalogues are shared
 * objects, so the base fixture resets them before and after a test and points the cache at a
 * temporary folder. A manifest must be loaded before labels resolve, and a bundle must be cached
 * before its keys load; several tests check the state on both sides of such a step. The derived
 * fixture starts with the manifest loaded and the cache empty.
 */
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/content/ContentCatalog.hpp"
#include "platform/content/SceneCatalog.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/JsonRecord.hpp"
#include "platform/net/HttpClient.hpp"
#include "tests/platform/content/ContentFixtures.hpp"
#include "tests/platform/storage/TempDir.hpp"
#include "tests/support/EngineTest.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/LoopbackServer.hpp"

using content::ContentCatalog;
using engine::AsyncStatus;
using engine::GameObject;
using namespace content_test;

namespace {

namespace fs = std::filesystem;

// A content host on the loopback server: files by path, with scripted faults.
class ContentHost {
public:
    // The pattern drops the leading slash, so a request for /sub/game.bundle is looked up as
    // "sub/game.bundle". Handlers run on the server's own threads, hence the lock here and in Put,
    // FailNext and Hits, which the test thread calls.
    ContentHost() {
        web.server().Get("/(.*)", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            const std::string path = req.matches[1];
            // Counted before the fault check, so a request answered with 503 is a hit too.
            ++hits[path];
            // A path without a script gets a zero entry here and falls through to the lookup;
            // FailNext(path, 1) gives one 503 and then normal service.
            if (failures[path] > 0) {
                --failures[path];
                res.status = 503;
                return;
            }
            auto it = files.find(path);
            if (it == files.end()) {
                res.status = 404;
                return;
            }
            res.set_content(it->second, "application/octet-stream");
        });
        EXPECT_TRUE(web.Start());
    }
    void Put(const std::string& path, std::string bytes) {
        std::lock_guard lock(mutex);
        files[path] = std::move(bytes);
    }
    void FailNext(const std::string& path, int times) {
        std::lock_guard lock(mutex);
        failures[path] = times;
    }
    int Hits(const std::string& path) {
        std::lock_guard lock(mutex);
        return hits[path];
    }
    std::string Url() const { return web.Url(""); }

    testing_support::LoopbackServer web;
    std::mutex mutex;
    std::map<std::string, std::string> files;
    std::map<std::string, int> failures;
    std::map<std::string, int> hits;
};

// Publishes version 1.0.0 on a fresh host for each test, but leaves loading it to Initialize.
class RemoteContentTest : public testing_support::EngineTest {
protected:
    // The main catalogues are shared by the tests of one process, so they are reset before use.
    // The cache folder is set after the reset, the same order the test of a second run uses.
    RemoteContentTest() {
        ContentCatalog::Main().Reset();
        content::TemplateCatalog::Main().Reset();
        catalog().cache().SetFolder(dir / "cache");
        // An entry with little data takes 1024 bytes, header and padded data, and the end blocks
        // take 1024 more. So menu comes to 3072 bytes and game to 2048, and the download sizes
        // expected below add up from these.
        menu = {"menu", "menu.bundle", MakeBundle({{"prfMenu_a.json", R"({"title":"Acara"})"}, {"bg.png", "PNG"}})};
        game = {"game", "sub/game.bundle", MakeBundle({{"prfGame_b.json", R"({"speed":2})"}})};
        // prfMenu_a and prfMenu_a2 share the bundle menu, which lets a test show that it is
        // counted once; prfMenu_builtin has no bundle and needs no download.
        PublishManifest("1.0.0", {menu, game},
                        {{"prfMenu_a", "menu", {"lb_globalMenuAsset", "lb_downloadContent"}},
                         {"prfGame_b", "game", {"lb_globalGameAsset", "lb_downloadContent"}},
                         {"prfMenu_builtin", "", {"lb_globalMenuAsset"}},
                         {"prfMenu_a2", "menu", {"lb_globalMenuAsset"}}});
    }
    // Runs before the members are destroyed, so the host and the temporary folder still exist
    // while the client and the catalogues are reset.
    ~RemoteContentTest() override {
        net::HttpClient::Main().Reset();
        ContentCatalog::Main().Reset();
        content::TemplateCatalog::Main().Reset();
    }

    static ContentCatalog& catalog() { return ContentCatalog::Main(); }

    // Sizes and hashes come from the bundles given here; a later Put under the same path changes
    // the served bytes but not what the manifest promises.
    void PublishManifest(const std::string& version, const std::vector<BundleFile>& bundles,
                         const std::vector<EntryLine>& entries) {
        host.Put("catalog_" + version + ".json", MakeManifest(bundles, entries));
        for (const auto& b : bundles) host.Put(b.file, b.bytes);
    }

    // Takes a handle to any kind of operation, as it needs nothing but IsDone(). The result tells
    // whether the operation finished within the limit, so callers check it before they read a
    // status.
    template <class Op>
    bool Finish(const Op& op) {
        return RunUntil([&] { return op->IsDone(); }, 1200);
    }

    // The check right after the call holds the operation to being asynchronous: it may not
    // complete inside InitializeAsync. The operation stays readable through op after Release, so
    // its status can be returned last.
    bool Initialize(const std::string& url, const std::string& version = "1.0.0") {
        auto op = catalog().InitializeAsync(url, version);
        EXPECT_FALSE(op->IsDone());
        EXPECT_TRUE(Finish(op));
        catalog().Release(op);
        return op->Status() == AsyncStatus::Succeeded;
    }

    int64_t SizeOf(const std::vector<content::ResourceLocation>& locations) {
        auto op = catalog().GetDownloadSizeAsync(locations);
        EXPECT_TRUE(Finish(op));
        catalog().Release(op);
        return op->Result();
    }

    std::vector<content::ResourceLocation> Locations(const std::string& label) {
        auto op = catalog().LoadResourceLocationsAsync(label);
        EXPECT_TRUE(Finish(op));
        catalog().Release(op);
        return op->Result();
    }

    // Unlike the helpers above, hands back the operation unreleased, so that a test can read its
    // error and counts; it counts as live until the test releases it.
    std::shared_ptr<content::DownloadOperation> Download(const std::vector<content::ResourceLocation>& locations) {
        auto op = catalog().DownloadDependenciesAsync(locations);
        EXPECT_TRUE(Finish(op));
        return op;
    }

    static std::vector<std::string> Keys(const std::vector<content::ResourceLocation>& locations) {
        std::vector<std::string> keys;
        for (const auto& l : locations) keys.push_back(l.primaryKey);
        return keys;
    }

    // Looks at the top level of the cache folder for files ending in .part. The iterator throws
    // when the folder does not exist, so call this after a download has run.
    bool NoTemporaryFiles() const {
        for (const auto& file : fs::directory_iterator(dir / "cache"))
            if (file.path().extension() == ".part") return false;
        return true;
    }

    storage_test::TempDir dir;
    ContentHost host;
    BundleFile menu, game;
};

// Results follow the order of the manifest: prfGame_b stands second there and drops out, leaving
// the three menu keys in sequence. An unknown label gives an empty list, while a query made before
// a manifest is loaded fails.
TEST_F(RemoteContentTest, LabelsResolveInCatalogueOrderOnceInitialised) {
    auto early = catalog().LoadResourceLocationsAsync("lb_globalMenuAsset");
    ASSERT_TRUE(Finish(early));
    EXPECT_EQ(early->Status(), AsyncStatus::Failed) << "not initialised yet";
    ASSERT_TRUE(Initialize(host.Url()));
    EXPECT_EQ(catalog().bundleURL(), host.Url());
    EXPECT_EQ(catalog().bundleVersion(), "1.0.0");
    const auto menuLocations = Locations("lb_globalMenuAsset");
    EXPECT_EQ(Keys(menuLocations), (std::vector<std::string>{"prfMenu_a", "prfMenu_builtin", "prfMenu_a2"}));
    EXPECT_EQ(menuLocations[0].internalId, "menu/prfMenu_a");
    EXPECT_EQ(menuLocations[0].resourceType, "template");
    EXPECT_TRUE(Locations("lb_unknown").empty());
}

// The three menu locations name the bundle menu twice and no bundle once, so the size is 3072 and
// not 6144. A key without a bundle and a key missing from the manifest both report 0 bytes.
TEST_F(RemoteContentTest, DownloadSizeCountsEachMissingBundleOnce) {
    ASSERT_TRUE(Initialize(host.Url()));
    const auto all = Locations("lb_downloadContent");
    EXPECT_EQ(SizeOf(all), static_cast<int64_t>(menu.bytes.size() + game.bytes.size()));
    EXPECT_EQ(SizeOf(Locations("lb_globalMenuAsset")), static_cast<int64_t>(menu.bytes.size())) << "menu once";
    auto key = catalog().GetDownloadSizeAsync("prfMenu_builtin");
    auto unlisted = catalog().GetDownloadSizeAsync("prfNotListed");
    ASSERT_TRUE(Finish(key) && Finish(unlisted));
    EXPECT_EQ(key->Result(), 0);
    EXPECT_EQ(unlisted->Result(), 0);
}

TEST_F(RemoteContentTest, DownloadFillsTheCacheWhichLastsAcrossRuns) {
    ASSERT_TRUE(Initialize(host.Url()));
    const auto all = Locations("lb_downloadContent");
    auto op = catalog().DownloadDependenciesAsync(all);
    // Read before the operation has been run to its end, so both must be known as soon as it is
    // created: 2 bundles and 3072 + 2048 = 5120 bytes.
    EXPECT_EQ(op->BundleCount(), 2u);
    EXPECT_EQ(op->TotalBytes(), static_cast<int64_t>(menu.bytes.size() + game.bytes.size()));
    ASSERT_TRUE(Finish(op));
    EXPECT_EQ(op->Status(), AsyncStatus::Succeeded) << op->Error();
    EXPECT_FLOAT_EQ(op->PercentComplete(), 1.0f);
    EXPECT_EQ(SizeOf(all), 0);
    EXPECT_TRUE(NoTemporaryFiles());

    // A new run with the same data folder: nothing to fetch again.
    const std::string cache = catalog().cache().Folder();
    // The path is copied before Reset and set again afterwards, which imitates a restart: the
    // manifest is loaded anew and the files on disk carry over. The hit count of 1 then proves
    // that menu was not requested twice.
    catalog().Reset();
    catalog().cache().SetFolder(cache);
    ASSERT_TRUE(Initialize(host.Url()));
    EXPECT_EQ(SizeOf(Locations("lb_downloadContent")), 0);
    auto again = Download(Locations("lb_downloadContent"));
    EXPECT_EQ(again->Status(), AsyncStatus::Succeeded);
    EXPECT_EQ(again->BundleCount(), 0u);
    EXPECT_EQ(host.Hits("menu.bundle"), 1);
}

// The folder repeats the paths an HTTP host would serve, subfolder included, so the manifest's
// relative file names resolve below a file URL as well. Version 2 is written to this folder alone,
// so a successful load cannot have come from the HTTP host.
TEST_F(RemoteContentTest, FileHostsWorkAsHttpHosts) {
    fs::create_directories(dir / "host/sub");
    storage_test::WriteText(dir / "host/catalog_2.json",
                            MakeManifest({menu, game}, {{"prfMenu_a", "menu", {"lb_downloadContent"}},
                                                        {"prfGame_b", "game", {"lb_downloadContent"}}}));
    storage_test::WriteText(dir / "host/menu.bundle", menu.bytes);
    storage_test::WriteText(dir / "host/sub/game.bundle", game.bytes);
    ASSERT_TRUE(Initialize(net::FileUrl(dir / "host") + "/", "2"));
    auto op = Download(Locations("lb_downloadContent"));
    EXPECT_EQ(op->Status(), AsyncStatus::Succeeded) << op->Error();
    EXPECT_EQ(SizeOf(Locations("lb_downloadContent")), 0);
}

TEST_F(RemoteContentTest, MismatchedOrCutShortDownloadsLeaveTheCacheAsItWas) {
    ASSERT_TRUE(Initialize(host.Url()));
    std::string corrupted = game.bytes;
    // Byte 600 lies in the zero padding after the 11 data bytes that begin at 512. The flip keeps
    // the size at 2048 and the JSON intact, so it takes the hash to tell the difference.
    corrupted[600] ^= 0x20;
    host.Put("sub/game.bundle", corrupted);
    // Short by one block: 2560 bytes instead of the 3072 the manifest states. Both bundles fail in
    // one operation, and its error must name the two of them.
    host.Put("menu.bundle", menu.bytes.substr(0, menu.bytes.size() - 512));
    testing_support::LogCapture log;
    auto op = Download(Locations("lb_downloadContent"));
    EXPECT_EQ(op->Status(), AsyncStatus::Failed);
    EXPECT_NE(op->Error().find("bundle 'game': the SHA-256 does not match"), std::string::npos) << op->Error();
    EXPECT_NE(op->Error().find("bundle 'menu'"), std::string::npos) << op->Error();
    EXPECT_EQ(SizeOf(Locations("lb_downloadContent")), static_cast<int64_t>(menu.bytes.size() + game.bytes.size()));
    EXPECT_TRUE(NoTemporaryFiles());
    EXPECT_TRUE(log.Contains("Content download failed"));
}

// The bundles of one operation succeed or fail separately: game gets a 503 while menu is stored.
// The remaining size is then 2048, and the retry fetches one bundle, with menu still at a single
// hit.
TEST_F(RemoteContentTest, AFailedDownloadSucceedsOnRetryAndKeepsWhatArrived) {
    ASSERT_TRUE(Initialize(host.Url()));
    host.FailNext("sub/game.bundle", 1);
    testing_support::LogCapture log;
    auto first = Download(Locations("lb_downloadContent"));
    EXPECT_EQ(first->Status(), AsyncStatus::Failed);
    EXPECT_NE(first->Error().find("HTTP 503"), std::string::npos) << first->Error();
    catalog().Release(first);
    EXPECT_EQ(SizeOf(Locations("lb_downloadContent")), static_cast<int64_t>(game.bytes.size())) << "menu was kept";
    auto retry = Download(Locations("lb_downloadContent"));
    EXPECT_EQ(retry->Status(), AsyncStatus::Succeeded);
    EXPECT_EQ(retry->BundleCount(), 1u);
    EXPECT_EQ(host.Hits("menu.bundle"), 1);
}

TEST_F(RemoteContentTest, ManifestsThatDoNotParseFailAndKeepTheOneInUse) {
    ASSERT_TRUE(Initialize(host.Url()));
    // Two ways to fail: version 9 is served but is not JSON, and version 404 was never published.
    // Neither may replace the manifest already loaded.
    host.Put("catalog_9.json", "{ not json");
    EXPECT_FALSE(Initialize(host.Url(), "9"));
    EXPECT_FALSE(Initialize(host.Url(), "404"));
    EXPECT_EQ(catalog().bundleVersion(), "1.0.0");
    EXPECT_EQ(Keys(Locations("lb_globalGameAsset")), std::vector<std::string>{"prfGame_b"});
}

// The version becomes part of the manifest's file name, so separators, parent steps, blanks and an
// empty text must be turned down. Calling InitializeAsync directly leaves open whether the refusal
// comes at once or later, which Initialize would not.
TEST_F(RemoteContentTest, VersionsThatAreNotPlainNamesAreRefused) {
    for (const std::string version : {"", "..", "../../etc/x", "1.0/../2", "1 0"}) {
        auto op = catalog().InitializeAsync(host.Url(), version);
        ASSERT_TRUE(Finish(op));
        EXPECT_EQ(op->Status(), AsyncStatus::Failed) << version;
    }
    EXPECT_FALSE(catalog().IsInitialized());
}

TEST(ContentManifestTest, RefusesManifestsThatCouldMisleadTheCache) {
    // A well-formed hash, so that the bundle cases fail for the one field they spoil: file paths
    // that climb, are absolute or contain a dot step, then a negative size, a malformed hash and
    // an empty name.
    const std::string sha(64, 'a');
    auto bundle = [&](const std::string& fields) { return R"({"bundles":[)" + fields + R"(],"entries":[]})"; };
    const std::vector<std::string> bad = {
        "[]",
        R"({"bundles":[]})",
        bundle(R"({"name":"a","file":"../a.bundle","size":1,"sha256":")" + sha + "\"}"),
        bundle(R"({"name":"a","file":"/etc/passwd","size":1,"sha256":")" + sha + "\"}"),
        bundle(R"({"name":"a","file":"a/./b","size":1,"sha256":")" + sha + "\"}"),
        bundle(R"({"name":"a","file":"a.bundle","size":-1,"sha256":")" + sha + "\"}"),
        bundle(R"({"name":"a","file":"a.bundle","size":1,"sha256":"xyz"})"),
        bundle(R"({"name":"","file":"a.bundle","size":1,"sha256":")" + sha + "\"}"),
        R"({"bundles":[],"entries":[{"key":"k","bundle":"missing"}]})",
        R"({"bundles":[],"entries":[{"key":""}]})",
        R"({"bundles":[],"entries":[{"key":"k","labels":"lb"}]})",
    };
    for (const auto& text : bad) {
        std::string error;
        EXPECT_FALSE(content::ContentManifest::Parse(text, &error)) << text;
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    // The counterpart to the refusals: a path with a subfolder is accepted, and 64 upper-case F
    // digits come back in lower case.
    auto ok = content::ContentManifest::Parse(bundle(R"({"name":"a","file":"x/a.bundle","size":3,"sha256":")" +
                                                     std::string(64, 'F') + "\"}"), &error);
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ(ok->bundles()[0].sha256, std::string(64, 'f')) << "hex kept in lower case";
}

TEST(BundleArchiveTest, ReadsEntriesAndRefusesCutShortArchives) {
    // The archive takes 3584 bytes: 1024 for the settings, 1536 for the image with its header and
    // padding, 1024 for the end. Names come back sorted, not in the order written.
    const std::string bytes = MakeBundle({{"prfA.json", R"({"a":1})"}, {"img.png", std::string(700, 'x')}});
    std::string error;
    auto archive = content::BundleArchive::Read(bytes, &error);
    ASSERT_TRUE(archive) << error;
    EXPECT_EQ(archive->Names(), (std::vector<std::string>{"img.png", "prfA.json"}));
    Json settings;
    ASSERT_TRUE(archive->ReadSettings("prfA", settings, &error));
    EXPECT_EQ(settings.at("a"), 1);
    EXPECT_EQ(*archive->Find("img.png"), std::string(700, 'x'));
    EXPECT_FALSE(archive->ReadSettings("prfB", settings, &error));
    // The cuts leave nothing at all, part of the first header, that header without its data, and
    // an entry whose 7 data bytes are complete but whose padding is not.
    for (size_t cut : {size_t(0), size_t(100), size_t(512), size_t(1000)})
        EXPECT_FALSE(content::BundleArchive::Read(bytes.substr(0, cut), &error)) << cut;
    EXPECT_FALSE(content::BundleArchive::Read(std::string(2048, 'z'), &error));
}

// ---- loading what is cached ----

class CachedContentTest : public RemoteContentTest {
protected:
    // Runs after the base constructor has published the content. The builder for prfMenu_a
    // receives its bundle's archive and records the title found there, while prfMenu_builtin is a
    // plain prefab that gets no archive. Loading the manifest downloads no bundle, so a test
    // begins with nothing cached.
    CachedContentTest() {
        content::TemplateCatalog::Main().RegisterTemplate(
            "prfMenu_a", [this](engine::Transform* parent, const content::BundleArchive& data) {
                Json settings;
                std::string error;
                EXPECT_TRUE(data.ReadSettings("prfMenu_a", settings, &error)) << error;
                built.push_back(settings.value("title", ""));
                return GameObject::Create("MenuA");
            });
        content::TemplateCatalog::Main().RegisterTemplate(
            "prfMenu_builtin", engine::Prefab("builtin", [](engine::Transform*) { return GameObject::Create("Builtin"); }));
        EXPECT_TRUE(Initialize(host.Url()));
    }

    content::InstanceHandle Instantiate(const content::ResourceLocation& location) {
        auto op = content::TemplateCatalog::Main().InstantiateAsync(location);
        EXPECT_TRUE(Finish(op));
        return op;
    }

    // Titles read by the prfMenu_a builder, one for each call; a load that fails earlier leaves no
    // trace here.
    std::vector<std::string> built;
};

TEST_F(CachedContentTest, AKeyLoadsOnlyOnceItsBundleIsCachedAndGetsItsData) {
    const auto locations = Locations("lb_globalMenuAsset");
    testing_support::LogCapture log;
    // Index 0 is prfMenu_a and index 1 prfMenu_builtin, in manifest order. The failure does not
    // stick: the same location loads once the bundle has arrived.
    auto before = Instantiate(locations[0]);
    EXPECT_EQ(before->Status(), AsyncStatus::Failed);
    EXPECT_NE(before->Error().find("not downloaded"), std::string::npos) << before->Error();
    auto builtin = Instantiate(locations[1]);
    EXPECT_EQ(builtin->Status(), AsyncStatus::Succeeded) << "keys without a bundle always load";

    auto download = catalog().DownloadDependenciesAsync("prfMenu_a");
    ASSERT_TRUE(Finish(download));
    auto after = Instantiate(locations[0]);
    ASSERT_EQ(after->Status(), AsyncStatus::Succeeded) << after->Error();
    EXPECT_EQ(after->Result()->name, "MenuA");
    // A single title shows that the failed attempt never reached the builder and that the data
    // came out of the bundle.
    EXPECT_EQ(built, std::vector<std::string>{"Acara"});
    auto empty = Instantiate(content::ResourceLocation{});
    EXPECT_EQ(empty->Status(), AsyncStatus::Failed);
}

TEST_F(CachedContentTest, ScenesAndDataAssetsOfUndownloadedBundlesFailToLoad) {
    struct GameTuning {
        int speed = 0;
    };
    // The fallback of 0 differs from the 2 stored in the bundle, so a load that missed the data
    // would show.
    catalog().RegisterBundledAsset<GameTuning>("prfGame_b", std::function<GameTuning(const content::BundleArchive&)>(
                                                                [](const content::BundleArchive& data) {
                                                                    Json j;
                                                                    data.ReadSettings("prfGame_b", j, nullptr);
                                                                    return GameTuning{j.value("speed", 0)};
                                                                }));
    content::SceneCatalog scenes;
    // The scene is registered under prfGame_b, a key the manifest ties to the bundle game;
    // registration alone is therefore not enough for it to load.
    scenes.RegisterScene("prfGame_b", [] { GameObject::Create("GameRoot"); });
    testing_support::LogCapture log;
    auto asset = catalog().LoadAssetAsync<GameTuning>("prfGame_b");
    auto scene = scenes.LoadSceneAsync("prfGame_b");
    ASSERT_TRUE(Finish(asset) && Finish(scene));
    EXPECT_EQ(asset->Status(), AsyncStatus::Failed);
    EXPECT_EQ(scene->Status(), AsyncStatus::Failed);

    ASSERT_TRUE(Finish(catalog().DownloadDependenciesAsync("prfGame_b")));
    auto loaded = catalog().LoadAssetAsync<GameTuning>("prfGame_b");
    ASSERT_TRUE(Finish(loaded));
    ASSERT_EQ(loaded->Status(), AsyncStatus::Succeeded) << loaded->Error();
    EXPECT_EQ(loaded->Result()->speed, 2);
    auto active = scenes.LoadSceneAsync("prfGame_b");
    ASSERT_TRUE(Finish(active));
    EXPECT_EQ(active->Status(), AsyncStatus::Succeeded) << active->Error();
}

TEST_F(CachedContentTest, ADamagedCachedFileIsRemovedAndCountsAsNotDownloaded) {
    ASSERT_TRUE(Finish(catalog().DownloadDependenciesAsync("prfMenu_a")));
    const auto& bundle = *catalog().manifest()->FindBundle("menu");
    std::string bytes = storage_test::ReadText(catalog().cache().PathOf(bundle));
    // Alters one character of the first entry's name and keeps the file size, so a look at the
    // size would not reveal the damage.
    bytes[10] ^= 1;
    storage_test::WriteText(catalog().cache().PathOf(bundle), bytes);
    testing_support::LogCapture log;
    auto op = Instantiate(Locations("lb_globalMenuAsset")[0]);
    EXPECT_EQ(op->Status(), AsyncStatus::Failed);
    // The load that meets the damage also deletes the file, which puts menu's 3072 bytes back on
    // the download size so that it can be fetched again.
    EXPECT_FALSE(fs::exists(catalog().cache().PathOf(bundle)));
    EXPECT_EQ(SizeOf(Locations("lb_globalMenuAsset")), static_cast<int64_t>(menu.bytes.size()));
}

TEST_F(CachedContentTest, OperationsCountAsLiveUntilReleased) {
    // Taken as a baseline, since an operation left unreleased before this point would count too.
    const size_t before = catalog().LiveOperationCount();
    auto size = catalog().GetDownloadSizeAsync("prfMenu_a");
    auto download = catalog().DownloadDependenciesAsync("prfMenu_a");
    EXPECT_EQ(catalog().LiveOperationCount(), before + 2);
    EXPECT_TRUE(catalog().Release(size));
    // Releasing a pending download ends it as failed, and a second release is refused. The frames
    // run afterwards would let a transfer that had not really stopped complete, so the last check
    // finds menu still missing from the cache.
    EXPECT_TRUE(catalog().Release(download)) << "a download in flight stops";
    EXPECT_EQ(download->Status(), AsyncStatus::Failed);
    EXPECT_EQ(catalog().LiveOperationCount(), before);
    testing_support::LogCapture log;
    EXPECT_FALSE(catalog().Release(download));
    Frames(10);
    EXPECT_EQ(SizeOf(Locations("lb_globalMenuAsset")), static_cast<int64_t>(menu.bytes.size()));
}

TEST_F(CachedContentTest, AWarmCacheHoldsEveryBundleOfAFolder) {
    // The folder mirrors the host: the manifest under its versioned name and the bundles at their
    // relative paths.
    fs::create_directories(dir / "host/sub");
    storage_test::WriteText(dir / "host/catalog_1.0.0.json", host.files["catalog_1.0.0.json"]);
    storage_test::WriteText(dir / "host/menu.bundle", menu.bytes);
    storage_test::WriteText(dir / "host/sub/game.bundle", game.bytes);
    std::string error;
    ASSERT_TRUE(catalog().WarmCacheFrom(dir / "host", &error)) << error;
    EXPECT_EQ(SizeOf(Locations("lb_downloadContent")), 0);
    storage_test::WriteText(dir / "host/menu.bundle", "damaged");
    // The former cache already holds a good menu; with a new folder the damaged copy has to be
    // looked at.
    catalog().cache().SetFolder(dir / "other");
    EXPECT_FALSE(catalog().WarmCacheFrom(dir / "host", &error));
    EXPECT_NE(error.find("menu"), std::string::npos) << error;
}

} // namespace
