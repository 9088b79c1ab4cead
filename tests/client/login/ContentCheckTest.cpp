// The content check after sign-in, against the local backend's real loopback
// server as the content host: the size prompt, the passes with their faults,
// the error log, the login background and the cache.
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/login/AssetDownloader.hpp"
#include "client/login/LoginSceneManager.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/backend/BackendJson.hpp"
#include "platform/content/AssetBundle.hpp"
#include "platform/content/AssetBundleLoader.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/engine/Screen.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/client/ClientTest.hpp"

namespace {

// The device's stored settings, shared by the client and the tests. A test that needs a certain
// "P_asbVersion" writes it before Boot().
storage::SettingsStore& Settings() { return storage::SettingsStore::Device(); }
content::ContentCatalog& Catalog() { return content::ContentCatalog::Main(); }

// A test chooses the stored bundle version and a cold or warm cache, boots, scripts web faults,
// and signs in with an edited server configuration. SubmitWith() stops at the first decision
// point; from there Answer(bool) plays the player, and the downloader's logs, the cache and the
// login scene show what came of it.
class ContentCheckTest : public testing_support::ClientTest {
protected:
    /// A real sign-in answer of `account` from the installed backend, with the
    /// loopback server as the only content host and the configuration edited.
    Json Answer(const char* account, const std::function<void(Json&)>& edit = {}) {
        // Asks the backend directly, outside the client's own sign-in, so the result can be edited
        // and later played back through SubmitWith().
        std::optional<backend::LoginResult> answer;
        localBackend()->LoginWithCustomID({.customId = account, .infoRequestParameters = LoginSceneManager::CombinedInfoParams()},
                                          [&](const backend::LoginResult& r) { answer = r; },
                                          [](const backend::BackendError&) {});
        EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }, 10));
        Json json = *answer;
        Json& titleData = json["infoResultPayload"]["titleData"];
        // The configuration is a JSON string inside the title data, so it is parsed, changed and
        // dumped back into the same field.
        Json config = Json::parse(titleData["constantVariable"].get<std::string>());
        // Set before the edit runs, which leaves a test free to change the host list as well.
        config["baseBundleURL"] = Json::array({localBackend()->WebBaseUrl() + "/content"});
        if (edit) edit(config);
        titleData["constantVariable"] = config.dump();
        return json;
    }
    /// Signs in with `answer` scripted; true once the check has asked or shown the enter button.
    bool SubmitWith(const Json& answer, const char* account = "AB12CD") {
        localBackend()->ScriptReply("LoginWithCustomID", answer);
        // Either outcome ends the wait, a popup or the enter button, so the caller still has to
        // check which one came.
        return SubmitAccountId(account) &&
               RunUntil([] { return !PopUpText().empty() || Find("CanvasLogin/BtnEnterGame"); }, 60 * 15);
    }
    static AssetDownloader* Downloader() { return engine::GameObject::FindObjectOfType<AssetDownloader>(); }
    static GlobalScriptScene* Global() { return GlobalScriptScene::Instance.Get(); }
    // The popup exists in a portrait and a landscape form with separate buttons, and the press
    // goes to the one on screen. A failed ASSERT here leaves just this helper, not the calling
    // test.
    static void Answer(bool yes) {
        GlobalScriptScene* g = Global();
        ASSERT_NE(g, nullptr);
        const bool portrait = g->popUpPortraitYesNo->activeInHierarchy();
        auto& button = yes ? (portrait ? g->btnYesPopUpPortrait : g->btnYesPopUpLandscape)
                           : (portrait ? g->btnNoPopUpPortrait : g->btnNoPopUpLandscape);
        ASSERT_TRUE(button->Press());
    }
    bool RunUntilEnterButton() { return RunUntil([] { return Find("CanvasLogin/BtnEnterGame") != nullptr; }, 60 * 30); }
    // Compares the whole text, so another message does not end the wait.
    bool RunUntilPopUp(const std::string& text) { return RunUntil([&] { return PopUpText() == text; }, 60 * 30); }
    /// Every bundle of the local host, in bytes.
    int64_t AllBundleBytes() const {
        // Gives 0 while the catalogue has no manifest, which means the size is meaningful once the
        // check has read it.
        const content::ContentManifest* manifest = Catalog().manifest();
        int64_t bytes = 0;
        if (manifest)
            for (const auto& bundle : manifest->bundles()) bytes += bundle.size;
        return bytes;
    }
    // Reads the manifest without a null check, so it belongs after a sign-in that has initialised
    // the catalogue.
    static bool AllCached() {
        for (const auto& bundle : Catalog().manifest()->bundles())
            if (!Catalog().cache().IsCached(bundle)) return false;
        return true;
    }
    // The line breaks are part of the compared text.
    static std::string SizePrompt(const std::string& megabytes) {
        return "Ada pembaruan aset sebesar \n[" + megabytes + " MB],\ningin mengunduh sekarang?";
    }
};

// ---- sizes and percentages ------------------------------------------------------

TEST_F(ContentCheckTest, SizesShowTwoDecimalsAndPercentagesRoundHalvesToEven) {
    ASSERT_TRUE(Boot());
    AssetDownloader* downloader = Downloader();
    ASSERT_NE(downloader, nullptr);
    struct Case { float value; const char* text; };
    // Sizes round a half away from zero: 0.125 gives 0.13. The value 0.029296875 is 30 KB in MB,
    // and with the 1.12 added it is about 1.149, shown as 1.15.
    for (const Case& c : {Case{0.0f, "0.00"}, Case{0.125f, "0.13"}, Case{1.12f, "1.12"}, Case{0.029296875f, "0.03"},
                          Case{0.029296875f + 1.12f, "1.15"}, Case{2.005f, "2.01"} /* just above the tie in single precision */, Case{12.5f, "12.50"}})
        EXPECT_EQ(AssetDownloader::FormatSize(c.value), c.text) << c.value;
    // Percentages round a half to the even neighbour, unlike the sizes: 12.5 becomes 12, 13.5
    // becomes 14 and 0.5 becomes 0. 99.9 is no tie and shows as 100.
    for (const Case& c : {Case{0.0f, "(0%)"}, Case{0.125f, "(12%)"}, Case{0.135f, "(14%)"}, Case{0.005f, "(0%)"},
                          Case{0.5f, "(50%)"}, Case{0.999f, "(100%)"}, Case{1.0f, "(100%)"}})
        EXPECT_EQ(downloader->PercentText(c.value), c.text) << c.value;
}

// One combination of cache and stored version with the expected outcome. The name labels the
// generated test and, through operator<<, the failure output.
struct PromptCase {
    const char* name;
    bool coldCache;
    int storedVersion;  // the server's is 1
    bool prompt;
    bool withBackground;
};
std::ostream& operator<<(std::ostream& os, const PromptCase& c) { return os << c.name; }

class ContentPromptTest : public ContentCheckTest, public ::testing::WithParamInterface<PromptCase> {};

// Two independent amounts make up the prompt: the catalogue's bundles if the cache is cold, and
// the background's estimate if the stored version differs from the server's. Either one alone is
// enough to ask.
TEST_P(ContentPromptTest, TheSizePromptAnnouncesWhatIsMissing) {
    const PromptCase& c = GetParam();
    Settings().SetInt("P_asbVersion", c.storedVersion);
    ASSERT_TRUE(Boot(c.coldCache ? ContentCache::Cold : ContentCache::Warm));
    ASSERT_TRUE(SubmitWith(Answer("AB12CD")));
    // 1048576 bytes make one MB. A warm cache with stored version 0 gives 0 + 1.12, a cold one
    // with version 1 gives the bundles alone.
    const float expected = static_cast<float>(c.coldCache ? AllBundleBytes() : 0) / 1048576.0f +
                           (c.withBackground ? 1.12f : 0.0f);
    EXPECT_FLOAT_EQ(Downloader()->downloadSize(), expected);
    // With nothing missing the check goes straight on to the enter button, and the log header says
    // that all is up to date.
    if (!c.prompt) {
        EXPECT_EQ(PopUpText(), "");
        EXPECT_NE(Find("CanvasLogin/BtnEnterGame"), nullptr);
        EXPECT_NE(Downloader()->logHeader().find("Semua aset telah diperbarui.\n---------------------\n"), std::string::npos);
        return;
    }
    EXPECT_EQ(PopUpText(), SizePrompt(AssetDownloader::FormatSize(expected)));
    // The screen is kept awake from the prompt on, before the download has been accepted.
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
    EXPECT_NE(Downloader()->logHeader().find("Total ukuran asset : " + AssetDownloader::FormatSize(expected) + " MB\n"),
              std::string::npos);
    EXPECT_NE(Downloader()->logHeader().find("Versi Bundle Server : 1\nVersi Bundle Client : " +
                                             std::to_string(c.storedVersion) + "\n"),
              std::string::npos);
    // The way into the game stays closed until the player has answered.
    EXPECT_EQ(Find("CanvasLogin/BtnEnterGame"), nullptr);
}

// The four cases are the full table of cold or warm cache against new or same version. Their names
// become parts of test names, so they are letters without spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentPromptTest,
    ::testing::Values(PromptCase{"ColdCacheNewVersion", true, 0, true, true},
                      PromptCase{"ColdCacheSameVersion", true, 1, true, false},
                      PromptCase{"WarmCacheNewVersionStillAsks", false, 0, true, true},
                      PromptCase{"WarmCacheSameVersionGoesOn", false, 1, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Checks the literal text for a warm cache and a new version, where the parameterised test builds
// its expectation with the same FormatSize() as the client.
TEST_F(ContentCheckTest, TheAnnouncedSizeOfTheBackgroundIsExactlyItsEstimate) {
    Settings().SetInt("P_asbVersion", 0);
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(SubmitWith(Answer("AB12CD")));
    EXPECT_EQ(PopUpText(), SizePrompt("1.12"));
}

// ---- passes, faults and the error log ---------------------------------------------

TEST_F(ContentCheckTest, ADownloadThatFailsOnceSucceedsOnTheRetryPass) {
    // The stored version equals the server's, so no background update adds lines to the logs
    // compared below.
    Settings().SetInt("P_asbVersion", 1);
    ASSERT_TRUE(Boot(ContentCache::Cold));
    // Fails one request for this bundle; the next request gets the real file.
    localBackend()->ScriptWebAnswer("GET", "/content/game_shared.bundle",
                                    backend::LocalWebResponse::Envelope(503, "Unavailable"));
    ASSERT_TRUE(SubmitWith(Answer("AB12CD", [](Json& c) {
        // In this mode each content key is fetched and logged by itself, which is why the log
        // below has numbered lines per key.
        c["isPartialDownload"] = true;
        // The number of passes in all: the first meets the 503, the second repairs it.
        c["downloadRetry"] = 2;
    })));
    Answer(true);
    ASSERT_TRUE(RunUntilEnterButton());
    AssetDownloader* downloader = Downloader();
    EXPECT_FALSE(downloader->isAdaFailDownload());
    EXPECT_TRUE(AllCached());
    // The second pass walks every key again: the ones fetched in the first report nothing to do.
    const std::string& log = downloader->logContent();
    // rfind with position 0 tests for a prefix. The log starts with the repair heading because a
    // new pass replaces the lines of the one before.
    EXPECT_EQ(log.rfind("Memperbaiki asset yang gagal diunduh.\n", 0), 0u) << log;
    EXPECT_NE(log.find("1. dat_contentInfo : TELAH diunduh.\n"), std::string::npos) << log;
    EXPECT_NE(log.find("2. prfGame_panelPauseVertical : TELAH diunduh.\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("GAGAL"), std::string::npos) << log;
    // The error log, unlike the content log, keeps the first pass's failure even though the second
    // pass succeeded. Each failed pass is closed by a "***" line.
    EXPECT_NE(downloader->logError().find("prfGame_panelPauseVertical : "), std::string::npos);
    EXPECT_NE(downloader->logError().find("HTTP 503"), std::string::npos);
    EXPECT_NE(downloader->logError().find("\n***"), std::string::npos);
    EXPECT_TRUE(localBackend()->AssetErrorLogs().empty()) << "nothing failed in the end";
    EXPECT_EQ(Catalog().LiveOperationCount(), 0u) << "every operation given back";
    EXPECT_EQ(TextOf("CanvasLogin/PanelDownload/TxtDownloadPercent"), "");  // the panel is hidden again
    EXPECT_EQ(Find("CanvasLogin/PanelDownload"), nullptr);
}

TEST_F(ContentCheckTest, ACorruptedFileIsRejectedPostedAndFetchedAgainOnTheRetryAnswer) {
    Settings().SetInt("P_asbVersion", 1);
    ASSERT_TRUE(Boot(ContentCache::Cold));
    // The real file's length is needed so that the damaged body differs in its bytes and not in
    // its size, which leaves the checksum to find the fault.
    const int64_t size = [&] {
        std::error_code ec;
        return static_cast<int64_t>(std::filesystem::file_size(localBackend()->ContentDir() + "/bundles/menu_shared.bundle", ec));
    }();
    localBackend()->ScriptWebAnswer("GET", "/content/menu_shared.bundle",
                                    {200, "application/octet-stream", std::string(static_cast<size_t>(size), 'x')});
    ASSERT_TRUE(SubmitWith(Answer("AB12CD", [](Json& c) {
        // Without the partial mode all content is fetched as one request, and the error is logged
        // under "Asset All" instead of under single keys.
        c["isPartialDownload"] = false;
        // One pass, so the failure is final at once and the player is asked.
        c["downloadRetry"] = 1;
    })));
    Answer(true);
    ASSERT_TRUE(RunUntilPopUp("Terdapat beberapa aset gagal diunduh,silahkan coba kembali,pastikan koneksi internet kamu stabil."));
    EXPECT_TRUE(Downloader()->isAdaFailDownload());
    const content::ContentBundle* damaged = Catalog().manifest()->FindBundle("menu_shared");
    ASSERT_NE(damaged, nullptr);
    EXPECT_FALSE(Catalog().cache().IsCached(*damaged)) << "never kept";
    // The log reaches the server: one post, the player's id and the failures in it.
    ASSERT_TRUE(RunUntil([&] { return !localBackend()->AssetErrorLogs().empty(); }, 120));
    ASSERT_EQ(localBackend()->AssetErrorLogs().size(), 1u);
    const Json posted = Json::parse(localBackend()->AssetErrorLogs().front());
    EXPECT_EQ(posted.at("playerID"), "5A1B2C3D4E5F6071");
    // The log opens with the partial flag and the bundle address, here "False [...]", and then the
    // failed request.
    EXPECT_EQ(posted.at("logError").get<std::string>().rfind("False [" + TemporaryData::bundleURL + "]Asset All : ", 0), 0u);
    EXPECT_NE(posted.at("logError").get<std::string>().find("SHA-256"), std::string::npos);
    EXPECT_EQ(posted.at("logContent"), "Memperbaiki asset yang gagal diunduh.\n") << "the failed pass's lines are replaced";
    EXPECT_NE(posted.at("logHeader").get<std::string>().find("Versi Asset : 1.0.0 - [0]\n"), std::string::npos);
    // The time depends on the clock, so just the length of its format is compared.
    EXPECT_EQ(posted.at("updateTime").get<std::string>().size(), std::string("MM/dd/yyyy HH:mm:ss").size());

    Answer(true);  // the script is used up: the new run fetches the real file
    ASSERT_TRUE(RunUntilEnterButton());
    EXPECT_TRUE(Catalog().cache().IsCached(*damaged));
    EXPECT_EQ(Downloader()->logError(), "False [" + TemporaryData::bundleURL + "]") << "reset by the new run";
    // The successful second run posts nothing, so the count stays at the one from the failed run.
    EXPECT_EQ(localBackend()->AssetErrorLogs().size(), 1u);
}

TEST_F(ContentCheckTest, ADownloadThatKeepsFailingLetsThePlayerGoOnWithAWarning) {
    Settings().SetInt("P_asbVersion", 1);
    ASSERT_TRUE(Boot(ContentCache::Cold));
    // 100 failing answers are far more than two passes can use up, so no retry reaches the real
    // file.
    localBackend()->ScriptWebAnswer("GET", "/content/game_shared.bundle",
                                    backend::LocalWebResponse::Envelope(500, "Broken"), 100);
    ASSERT_TRUE(SubmitWith(Answer("AB12CD", [](Json& c) {
        c["isPartialDownload"] = true;
        c["downloadRetry"] = 2;
    })));
    Answer(true);
    ASSERT_TRUE(RunUntilPopUp("Terdapat beberapa aset gagal diunduh,silahkan coba kembali,pastikan koneksi internet kamu stabil."));
    const std::string errors = Downloader()->logError();
    EXPECT_EQ(errors.rfind("True [", 0), 0u);
    EXPECT_NE(errors.find("prfGame_comboEffect : "), std::string::npos);
    EXPECT_NE(errors.find("prfGame_panelPauseVertical : bundle 'game_shared': HTTP 500\n"), std::string::npos) << errors;
    size_t passes = 0;
    // Counts the closing marks of the failed passes; each search starts one character after the
    // last match, so no mark is counted twice.
    for (size_t at = errors.find("\n***"); at != std::string::npos; at = errors.find("\n***", at + 1)) ++passes;
    EXPECT_EQ(passes, 2u) << "both passes failed";
    EXPECT_EQ(Downloader()->logContent(), "Memperbaiki asset yang gagal diunduh.\n");
    // One post covers the whole run, although two passes failed in it.
    EXPECT_TRUE(RunUntil([&] { return localBackend()->AssetErrorLogs().size() == 1; }, 120));
    // Declining the retry does not bar the player, unlike declining the first size prompt: a
    // warning follows and then the enter button.
    Answer(false);
    ASSERT_TRUE(RunUntilPopUp("Terdapat beberapa aset yang bermasalah,kemungkinan permainan tidak akan berjalan dengan baik."));
    GlobalScriptScene::Instance->IsActiveCanvasPopup();
    ASSERT_TRUE(RunUntilEnterButton()) << "the player goes on with incomplete content";
    EXPECT_NE(Find("CanvasLogin/BtnSwitchAccount"), nullptr);
    EXPECT_FALSE(AllCached());
}

// Shows that the download passes and the version step are separate: with a count of 0 the bundles
// stay missing, yet the new version is stored and the background loaded.
TEST_F(ContentCheckTest, WithoutRetriesAnAcceptedDownloadRunsNoPassButTakesTheNewVersion) {
    // Differs from the server's 1, so the version step has something to do.
    Settings().SetInt("P_asbVersion", 0);
    ASSERT_TRUE(Boot(ContentCache::Cold));
    ASSERT_TRUE(SubmitWith(Answer("AB12CD", [](Json& c) { c["downloadRetry"] = 0; })));
    Answer(true);
    ASSERT_TRUE(RunUntilEnterButton());
    EXPECT_EQ(Settings().GetInt("P_asbVersion"), 1);
    EXPECT_NE(Downloader()->loginBackground(), nullptr) << "the version step ran";
    EXPECT_FALSE(AllCached()) << "no pass ran";
}

// A warm start counts as up to date: the size is 0, no prompt appears and the background comes
// from the cache.
TEST_F(ContentCheckTest, ContentAlreadyCachedIsNotDownloadedAgain) {
    ASSERT_TRUE(Boot());
    // Any bundle fetch would fail: none happens.
    for (const char* file : {"content_base.bundle", "game_shared.bundle", "menu_shared.bundle"})
        localBackend()->ScriptWebAnswer("GET", std::string("/content/") + file, backend::LocalWebResponse::Envelope(500), 10);
    ASSERT_TRUE(SubmitWith(Answer("AB12CD")));
    ASSERT_TRUE(RunUntilEnterButton());
    EXPECT_EQ(PopUpText(), "");
    EXPECT_EQ(Downloader()->downloadSize(), 0.0f);
    EXPECT_EQ(Downloader()->logContent(), "Bundle berhasil dimuat.\n") << "only the cached background was loaded";
    EXPECT_EQ(content::AssetBundleLoader::Main().NetworkFetches(), 0u);
}

// ---- refusals and the catalogue's faults ------------------------------------------------

TEST_F(ContentCheckTest, ARefusedDownloadLeavesTheRetryButtonWhichAsksAgain) {
    ASSERT_TRUE(Boot(ContentCache::Cold));
    ASSERT_TRUE(SubmitWith(Answer("AB12CD")));
    // Kept for the comparison after the retry: the same text means the same missing size, so the
    // refusal downloaded nothing.
    const std::string prompt = PopUpText();
    Answer(false);
    ASSERT_TRUE(RunUntilPopUp("Kamu tidak dapat masuk ke game jika aset belum diunduh."));
    EXPECT_EQ(Find("CanvasLogin/BtnEnterGame"), nullptr);
    GlobalScriptScene::Instance->IsActiveCanvasPopup();
    // The button runs the whole check again and leads to the same question, not straight to a
    // download.
    ASSERT_TRUE(Click("CanvasLogin/BtnCobaLagi"));
    EXPECT_EQ(Find("CanvasLogin/BtnCobaLagi"), nullptr) << "hidden while the check runs";
    ASSERT_TRUE(RunUntilPopUp(prompt));
    EXPECT_EQ(Settings().GetInt("P_asbVersion"), 0) << "nothing taken over before the yes";
}

// One way to make the catalogue's initialisation fail. The script runs after Boot() and before the
// sign-in, because it may need the running backend.
struct InitFault {
    const char* name;
    std::function<void(backend::LocalBackend&)> script;
};
std::ostream& operator<<(std::ostream& os, const InitFault& c) { return os << c.name; }

class ContentInitFaultTest : public ContentCheckTest, public ::testing::WithParamInterface<InitFault> {};

// Both faults must end alike: the status in a popup, a retry button, a logged error and an
// untouched cache, from which the next try can go on without downloads.
TEST_P(ContentInitFaultTest, AFailedInitialisationShowsTheStatusAndTheRetryButtonAndDeletesNothing) {
    testing_support::LogCapture log;
    ASSERT_TRUE(Boot());
    GetParam().script(*localBackend());
    ASSERT_TRUE(SubmitWith(Answer("AB12CD")));
    EXPECT_EQ(PopUpText(), "Inisialisasi asset gagal : Failed");
    EXPECT_NE(Find("CanvasLogin/BtnCobaLagi"), nullptr);
    EXPECT_TRUE(log.Contains("The content catalogue cannot be initialised"));
    std::error_code ec;
    // The warm start filled the folder, so an empty one would mean that the failure had wiped it.
    EXPECT_FALSE(std::filesystem::is_empty(Catalog().cache().Folder(), ec)) << "the cache is left as it was";
    // The next try reads the real manifest and finds everything cached (the
    // custom version has replaced the run's version, so that goes back too).
    Settings().DeleteKey("P_addressCustomVersion");
    TemporaryData::bundleVersion = "1.0.0";
    GlobalScriptScene::Instance->IsActiveCanvasPopup();
    ASSERT_TRUE(Click("CanvasLogin/BtnCobaLagi"));
    EXPECT_TRUE(RunUntilEnterButton());
}

// One manifest arrives but breaks off in the middle of its JSON; the other is asked for under
// version 9.9.9, for which the host has none.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentInitFaultTest,
    ::testing::Values(InitFault{"ManifestDoesNotParse",
                                [](backend::LocalBackend& local) {
                                    local.ScriptWebAnswer("GET", "/content/catalog_1.0.0.json",
                                                          {200, "application/json", "{\"bundles\": [tru"});
                                }},
                      InitFault{"VersionWithoutManifest",
                                [](backend::LocalBackend&) { Settings().SetString("P_addressCustomVersion", "9.9.9"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the login background ---------------------------------------------------------------

TEST_F(ContentCheckTest, TheLoginBackgroundIsFetchedForANewVersionAndThenTakenFromTheCache) {
    Settings().SetInt("P_asbVersion", 0);
    ASSERT_TRUE(Boot(ContentCache::Cold));
    auto& loader = content::AssetBundleLoader::Main();
    AssetDownloader* downloader = Downloader();
    EXPECT_EQ(downloader->loginBackground(), nullptr) << "a first start loads no background";
    EXPECT_EQ(loader.NetworkFetches(), 0u);
    EXPECT_NE(Find("CanvasLogin/LoginBGDefault"), nullptr);

    ASSERT_TRUE(SubmitWith(Answer("AB12CD")));
    Answer(true);
    ASSERT_TRUE(RunUntilEnterButton());
    // The catalogue's bundles were downloaded in this run too, but they do not go through this
    // loader, so its count is the background alone.
    EXPECT_EQ(loader.NetworkFetches(), 1u);
    EXPECT_EQ(Settings().GetInt("P_asbVersion"), 1);
    ASSERT_NE(downloader->loginBackground(), nullptr);
    EXPECT_NE(Find("CanvasLogin/LoginBackground"), nullptr);
    EXPECT_EQ(Find("CanvasLogin/LoginBGDefault"), nullptr);
    EXPECT_NE(downloader->logContent().find("Memperbarui versi bundle\n"), std::string::npos);
    EXPECT_NE(downloader->logContent().find("Bundle berhasil dimuat.\n"), std::string::npos);

    // Loaded again: the shown one and its bundle go first, and the cache serves it.
    std::shared_ptr<content::AssetBundle> firstBundle = downloader->loginBackgroundBundle();
    // Started directly on the downloader, without another sign-in, so just the loading step is
    // repeated.
    auto again = downloader->StartCoroutine(downloader->LoadLoginBackground());
    ASSERT_TRUE(RunUntil([&] { return !again.IsRunning(); }, 120));
    EXPECT_TRUE(firstBundle->IsUnloaded());
    EXPECT_NE(downloader->loginBackground(), nullptr);
    EXPECT_EQ(loader.NetworkFetches(), 1u) << "cached by version";
    Step();  // the old one is destroyed at the end of the frame
    int shown = 0;
    // Counts by object name, each match adding 1; an old image left behind would make it 2.
    for (ui::Image* image : engine::GameObject::FindObjectsOfType<ui::Image>(true))
        shown += image->gameObject()->name == "LoginBackground";
    EXPECT_EQ(shown, 1) << "one background at a time";
}

// The background is a separate file outside the content folder, and its failure does not hold up
// the player: the error goes to the log, the default image stays and the enter button still
// appears.
TEST_F(ContentCheckTest, AFailedBackgroundDownloadKeepsTheBuiltInOne) {
    testing_support::LogCapture log;
    Settings().SetInt("P_asbVersion", 0);
    ASSERT_TRUE(Boot(ContentCache::Cold));
    localBackend()->ScriptWebAnswer("GET", "/AssetBundle/asset_login.bundle", backend::LocalWebResponse::Envelope(404));
    ASSERT_TRUE(SubmitWith(Answer("AB12CD")));
    Answer(true);
    ASSERT_TRUE(RunUntilEnterButton());
    EXPECT_EQ(Downloader()->loginBackground(), nullptr);
    EXPECT_NE(Find("CanvasLogin/LoginBGDefault"), nullptr);
    EXPECT_NE(Downloader()->logContent().find("Bundle gagal diperbarui : "), std::string::npos);
    EXPECT_TRUE(AllCached()) << "the catalogue's content came all the same";
}

} // namespace
