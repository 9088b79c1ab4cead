/*
 * Checks the local backend through its callback interface: sign-in, combined info, purchases,
 * server functions, receipts, containers, leaderboards and the loading of content files. The tests
 * open a backend either in memory or in a directory of their own, sign in where the call needs a
 * player, and then send requests through Await, which runs frames and turns the two callbacks into
 * one variant. The in-memory backends start from the same demo data, so balances and item counts
 * are exact numbers. Tests about persistence close one backend and open the next on the same
 * SQLite file, and two of them also reach into that file with a connection of their own.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>
#include <variant>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/backend/BackendJson.hpp"
#include "platform/backend/local/LocalBackend.hpp"
#include "platform/backend/local/LocalPlayerStore.hpp"
#include "platform/engine/DeviceClock.hpp"
#include "tests/support/EngineTest.hpp"
#include "tests/support/LogCapture.hpp"

namespace {

namespace fs = std::filesystem;
using namespace backend;

// The demo player's playFabId, reached by the custom id AB12CD and by the demo Google and Facebook
// tokens alike.
constexpr const char* kBudi = "5A1B2C3D4E5F6071";

// Offers each kind of call as a helper that returns either the result or the BackendError. The
// backend is passed in and not held as a member, since some tests open two of them, at once or one
// after the other.
class LocalBackendTest : public testing_support::EngineTest {
protected:
    LocalBackendTest() {
        // The running test's name is part of the path, so tests of this fixture do not share a
        // database.
        dataDir_ = fs::temp_directory_path() /
                   ("zelto-local-backend-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an aborted earlier run may have left; old purchases would change the
        // balances the tests expect.
        fs::remove_all(dataDir_);
    }
    // Backends are locals of the test body, so they are destroyed and their files closed before
    // the directory is removed.
    ~LocalBackendTest() override { fs::remove_all(dataDir_); }

    // The web server stays off because these helpers call the backend directly. A failed open is
    // recorded with the backend's own error text, and the returned pointer is then null.
    std::unique_ptr<LocalBackend> OpenBackend(std::string dataDir = ":memory:") {
        std::string error;
        auto backend = LocalBackend::Open({.contentDir = "", .dataDir = dataDir, .webServer = false}, &error);
        EXPECT_TRUE(backend) << error;
        return backend;
    }
    // For tests that need the data to survive the backend object.
    std::unique_ptr<LocalBackend> OpenOnDisk() { return OpenBackend(dataDir_.string()); }

    // Runs frames until the call answers; the answer must not come inside the call.
    template <class Result, class Call>
    std::variant<Result, BackendError> Await(Call&& call) {
        // Empty until one of the callbacks fires; both write here, and the variant's alternative
        // tells which one it was.
        std::optional<std::variant<Result, BackendError>> answer;
        call([&](const Result& r) { answer = r; }, [&](const BackendError& e) { answer = e; });
        // Callers may rely on the answer arriving in a later frame, after their own statement has
        // finished. This check holds every request sent through Await to that rule.
        EXPECT_FALSE(answer) << "answered inside the call";
        EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }, 200));
        // Without an answer within the limit the caller gets a default BackendError, so its own
        // check for the result type fails in the normal way.
        return answer.value_or(BackendError{});
    }

    // Signs in by custom id. With create left false an unknown id is an error, and with default
    // params no combined info is asked for.
    std::variant<LoginResult, BackendError> SignIn(LocalBackend& b, const std::string& customId, bool create = false,
                                                   GetPlayerCombinedInfoRequestParams params = {}) {
        LoginWithCustomIDRequest request{.titleId = "T", .customId = customId, .createAccount = create, .infoRequestParameters = params};
        return Await<LoginResult>([&](auto ok, auto fail) { b.LoginWithCustomID(request, ok, fail); });
    }
    // Reads the wallet and the items afresh. A failure is recorded and gives an empty result, so
    // the caller can go on.
    GetUserInventoryResult Inventory(LocalBackend& b) {
        auto r = Await<GetUserInventoryResult>([&](auto ok, auto fail) { b.GetUserInventory({}, ok, fail); });
        EXPECT_TRUE(std::holds_alternative<GetUserInventoryResult>(r));
        return std::holds_alternative<GetUserInventoryResult>(r) ? std::get<GetUserInventoryResult>(r) : GetUserInventoryResult{};
    }
    // Buys from the voucher catalog with MC. The price is the one the client believes in: the
    // backend compares it with its own and refuses a difference.
    std::variant<PurchaseItemResult, BackendError> Buy(LocalBackend& b, const std::string& itemId, int price) {
        PurchaseItemRequest request{.catalogVersion = "voucher", .itemId = itemId, .virtualCurrency = "MC", .price = price};
        return Await<PurchaseItemResult>([&](auto ok, auto fail) { b.PurchaseItem(request, ok, fail); });
    }
    // The parameter is passed as JSON text; the handler receives it parsed.
    std::variant<ExecuteFunctionResult, BackendError> Run(LocalBackend& b, const std::string& name, const std::string& parameter) {
        ExecuteFunctionRequest request{.functionName = name, .functionParameter = parameter};
        return Await<ExecuteFunctionResult>([&](auto ok, auto fail) { b.ExecuteFunction(request, ok, fail); });
    }

    // Only the path is set here. Tests in memory leave the directory uncreated, and remove_all
    // accepts that.
    fs::path dataDir_;
};

// Asks for the parts checked at sign-in. Account info is not among them; the test of the single
// parts covers it.
GetPlayerCombinedInfoRequestParams AllParts() {
    return {.getPlayerProfile = true,
            .profileConstraints = PlayerProfileViewConstraints{.showAvatarUrl = true, .showContactEmailAddresses = true,
                                                               .showDisplayName = true, .showLinkedAccounts = true},
            .getPlayerStatistics = true, .getTitleData = true, .getUserData = true, .getUserInventory = true,
            .getUserReadOnlyData = true, .getUserVirtualCurrency = true};
}

// Follows one sign-in with all parts requested and compares the payload with the demo data, down
// to the title-data keys.
TEST_F(LocalBackendTest, DemoPlayerSignsInWithEverythingTheClientReads) {
    auto backend = OpenBackend();
    auto answer = SignIn(*backend, "AB12CD", false, AllParts());
    ASSERT_TRUE(std::holds_alternative<LoginResult>(answer)) << std::get<BackendError>(answer).errorMessage;
    const auto& login = std::get<LoginResult>(answer);
    EXPECT_EQ(login.playFabId, kBudi);
    EXPECT_FALSE(login.newlyCreated);
    EXPECT_EQ(login.entity.type, "title_player_account");
    EXPECT_TRUE(backend->IsSignedIn());
    EXPECT_EQ(backend->PlayFabId(), kBudi);

    const auto& info = login.infoResultPayload;
    // Every part is optional, so all of them must be present before the lines below dereference
    // them.
    ASSERT_TRUE(info.playerProfile && info.titleData && info.userData && info.userReadOnlyData &&
                info.userVirtualCurrency && info.userVirtualCurrencyRechargeTimes && info.userInventory && info.playerStatistics);
    EXPECT_EQ(info.playerProfile->displayName, "Budi");
    // The avatar field carries JSON text and not an address, and it has to come through unchanged.
    EXPECT_EQ(info.playerProfile->avatarUrl, R"({"FEM":1,"AVA":2})");
    EXPECT_EQ(info.playerProfile->contactEmailAddresses->size(), 2u);
    // A negative balance is a legal value and is delivered as it is, not raised to 0.
    EXPECT_EQ(*info.userVirtualCurrency->Find("AB"), -2);
    EXPECT_EQ(*info.userVirtualCurrency->Find("MC"), 250);
    EXPECT_EQ(info.userVirtualCurrencyRechargeTimes->Find("AL")->rechargeMax, 5);
    EXPECT_EQ(info.userInventory->size(), 12u);
    // An instance id is what ConsumeItem takes, so an item without one could not be used.
    for (const auto& item : *info.userInventory) EXPECT_FALSE(item.itemInstanceId.empty());
    EXPECT_TRUE(info.userData->ContainsKey("newbieQuest"));
    EXPECT_TRUE(info.userReadOnlyData->ContainsKey("playerDataTier"));

    // Every title-data key the sign-in reads is there and holds JSON text.
    for (const char* key : {"constantVariable", "developerId", "sdkConfiguration", "urlDefinition", "applovinPlacementId",
                            "eventScheduleContent", "eventSchedule", "questNewbieData", "questGameTaskVersion", "tierData",
                            "dailyReward", "rewardedCampaign", "shop", "survey", "rouletteData", "lotteryConfig",
                            "lotteryServerDetails", "historyLeaderboardPage", "newBrandPlacement", "URLPopup",
                            "slotMachineGameData", "islandData", "prop_A", "game_catch"}) {
        const std::string* text = info.titleData->Find(key);
        // Find returns a pointer that is null for a missing key, hence the stop before it is
        // dereferenced.
        ASSERT_TRUE(text) << key;
        // Parsing without exceptions gives a discarded value for bad text, which lets the message
        // name the key at fault.
        EXPECT_FALSE(Json::parse(*text, nullptr, false).is_discarded()) << key;
    }
    Json urls = Json::parse(*info.titleData->Find("urlDefinition"));
    EXPECT_EQ(urls.size(), 17u);
    EXPECT_TRUE(Json::parse(*info.titleData->Find("lotteryServerDetails")).is_array());
}

TEST_F(LocalBackendTest, UnknownAccountIsRefusedUnlessCreationIsAsked) {
    auto backend = OpenBackend();
    auto refused = SignIn(*backend, "ZZ99ZZ", false);
    ASSERT_TRUE(std::holds_alternative<BackendError>(refused));
    EXPECT_EQ(std::get<BackendError>(refused).errorCode, BackendError::AccountNotFound);
    // A refused sign-in leaves no player behind in the backend.
    EXPECT_FALSE(backend->IsSignedIn());

    GetPlayerCombinedInfoRequestParams params = AllParts();
    // The same id as in the refused attempt; the only difference that counts is the permission to
    // create.
    auto created = SignIn(*backend, "ZZ99ZZ", true, params);
    ASSERT_TRUE(std::holds_alternative<LoginResult>(created));
    const auto& login = std::get<LoginResult>(created);
    EXPECT_TRUE(login.newlyCreated);
    // There was no earlier sign-in, so the time is absent and not some default date.
    EXPECT_FALSE(login.lastLoginTime);
    // A new player: no name and no data, but a wallet with its recharge rules.
    EXPECT_EQ(login.infoResultPayload.playerProfile->displayName, "");
    // Present but empty: the part was asked for, and the new player simply has no entries. An
    // absent part would mean that it was not requested.
    EXPECT_TRUE(login.infoResultPayload.userData && login.infoResultPayload.userData->empty());
    EXPECT_TRUE(login.infoResultPayload.userReadOnlyData && login.infoResultPayload.userReadOnlyData->empty());
    EXPECT_EQ(*login.infoResultPayload.userVirtualCurrency->Find("AL"), 5);
    EXPECT_TRUE(login.infoResultPayload.userVirtualCurrencyRechargeTimes->ContainsKey("AB"));

    // Creation is off again, so this succeeds only because the account was stored by the call
    // before.
    auto again = SignIn(*backend, "ZZ99ZZ", false);
    ASSERT_TRUE(std::holds_alternative<LoginResult>(again));
    EXPECT_EQ(std::get<LoginResult>(again).playFabId, login.playFabId);
    EXPECT_FALSE(std::get<LoginResult>(again).newlyCreated);
    // Now there is an earlier sign-in to report.
    EXPECT_TRUE(std::get<LoginResult>(again).lastLoginTime);
}

TEST_F(LocalBackendTest, TokenSignInsMapToTheSameAccountOnEveryBackend) {
    // Two separate stores in memory that share no data. Equal ids can therefore come only from the
    // token itself.
    auto first = OpenBackend();
    auto second = OpenBackend();
    auto google = [&](LocalBackend& b, LoginWithGoogleAccountRequest request) {
        return Await<LoginResult>([&](auto ok, auto fail) { b.LoginWithGoogleAccount(request, ok, fail); });
    };
    auto a = google(*first, {.serverAuthCode = "auth-code-1", .createAccount = true});
    auto b = google(*second, {.serverAuthCode = "auth-code-1", .createAccount = true});
    ASSERT_TRUE(std::holds_alternative<LoginResult>(a) && std::holds_alternative<LoginResult>(b));
    // The account id follows from the auth code; a random or counted id would differ between the
    // stores.
    EXPECT_EQ(std::get<LoginResult>(a).playFabId, std::get<LoginResult>(b).playFabId);

    // The browser route's access token, and the demo player's own tokens.
    auto budi = google(*first, {.accessToken = std::string("demo-google-budi")});
    ASSERT_TRUE(std::holds_alternative<LoginResult>(budi));
    EXPECT_EQ(std::get<LoginResult>(budi).playFabId, kBudi);
    // A different provider with a different token leads to the same demo account.
    auto facebook = Await<LoginResult>([&](auto ok, auto fail) {
        first->LoginWithFacebook({.accessToken = "demo-facebook-budi"}, ok, fail);
    });
    ASSERT_TRUE(std::holds_alternative<LoginResult>(facebook));
    EXPECT_EQ(std::get<LoginResult>(facebook).playFabId, kBudi);

    // Maintenance is switched on after successful sign-ins, and from then on even the known custom
    // id is refused, with an error code of its own.
    first->SetMaintenance(true);
    auto closed = SignIn(*first, "AB12CD");
    ASSERT_TRUE(std::holds_alternative<BackendError>(closed));
    EXPECT_EQ(std::get<BackendError>(closed).errorCode, BackendError::UnderMaintenance);
}

TEST_F(LocalBackendTest, CombinedInfoFillsOnlyTheAskedParts) {
    using Payload = GetPlayerCombinedInfoResultPayload;
    // Each case asks for one part and carries a check for it. The lambdas capture nothing, so they
    // fit into a plain function pointer.
    struct Case {
        const char* name;
        GetPlayerCombinedInfoRequestParams params;
        bool (*filled)(const Payload&);
    };
    // The currencies case looks at two members, since balances and recharge times are delivered
    // together.
    const Case cases[] = {
        {"profile", {.getPlayerProfile = true}, [](const Payload& p) { return p.playerProfile.has_value(); }},
        {"statistics", {.getPlayerStatistics = true}, [](const Payload& p) { return p.playerStatistics.has_value(); }},
        {"title data", {.getTitleData = true}, [](const Payload& p) { return p.titleData.has_value(); }},
        {"user data", {.getUserData = true}, [](const Payload& p) { return p.userData.has_value(); }},
        {"inventory", {.getUserInventory = true}, [](const Payload& p) { return p.userInventory.has_value(); }},
        {"read-only data", {.getUserReadOnlyData = true}, [](const Payload& p) { return p.userReadOnlyData.has_value(); }},
        {"currencies", {.getUserVirtualCurrency = true},
         [](const Payload& p) { return p.userVirtualCurrency.has_value() && p.userVirtualCurrencyRechargeTimes.has_value(); }},
        {"account", {.getUserAccountInfo = true}, [](const Payload& p) { return p.accountInfo.has_value(); }},
    };
    auto backend = OpenBackend();
    // Signs in without asking for any info, so the parts below come from GetPlayerCombinedInfo
    // alone.
    ASSERT_TRUE(std::holds_alternative<LoginResult>(SignIn(*backend, "AB12CD")));
    for (const auto& c : cases) {
        auto answer = Await<GetPlayerCombinedInfoResult>([&](auto ok, auto fail) {
            backend->GetPlayerCombinedInfo({.infoRequestParameters = c.params}, ok, fail);
        });
        ASSERT_TRUE(std::holds_alternative<GetPlayerCombinedInfoResult>(answer)) << c.name;
        const Payload& p = std::get<GetPlayerCombinedInfoResult>(answer).infoResultPayload;
        EXPECT_TRUE(c.filled(p)) << c.name;
        // Adds up the flags as 0 or 1. The recharge times are left out of the sum because they
        // belong to the currencies; counting them would give 2 for that case.
        int present = p.playerProfile.has_value() + p.playerStatistics.has_value() + p.titleData.has_value() +
                      p.userData.has_value() + p.userInventory.has_value() + p.userReadOnlyData.has_value() +
                      p.userVirtualCurrency.has_value() + p.accountInfo.has_value();
        EXPECT_EQ(present, 1) << c.name << ": only the asked part may be present";
    }
    // Key lists narrow a part.
    auto narrow = Await<GetPlayerCombinedInfoResult>([&](auto ok, auto fail) {
        backend->GetPlayerCombinedInfo({.infoRequestParameters = {.getPlayerStatistics = true, .getTitleData = true,
                                                                  .titleDataKeys = std::vector<std::string>{"tierData", "nope"}}}, ok, fail);
    });
    ASSERT_TRUE(std::holds_alternative<GetPlayerCombinedInfoResult>(narrow));
    const auto& titleData = *std::get<GetPlayerCombinedInfoResult>(narrow).infoResultPayload.titleData;
    // Of the two keys asked for, the unknown "nope" is left out without an error, and no other key
    // is added.
    ASSERT_EQ(titleData.size(), 1u);
    EXPECT_EQ(titleData.at(0).first, "tierData");
}

// The inner block ends the first backend's life, so the second one has to read everything from
// disk.
TEST_F(LocalBackendTest, PurchasePersistsAcrossARestart) {
    std::string instanceId;
    {
        auto backend = OpenOnDisk();
        ASSERT_TRUE(std::holds_alternative<LoginResult>(SignIn(*backend, "AB12CD")));
        auto bought = Buy(*backend, "voucher_pulsa_10k", 100);
        ASSERT_TRUE(std::holds_alternative<PurchaseItemResult>(bought)) << std::get<BackendError>(bought).errorMessage;
        const auto& items = std::get<PurchaseItemResult>(bought).items;
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].unitPrice, 100);
        instanceId = items[0].itemInstanceId;
        // The demo wallet's 250 MC minus the price of 100.
        EXPECT_EQ(*Inventory(*backend).virtualCurrency.Find("MC"), 150);
    }
    auto reopened = OpenOnDisk();
    // The reopened backend needs a new sign-in before it answers player calls.
    ASSERT_TRUE(std::holds_alternative<LoginResult>(SignIn(*reopened, "AB12CD")));
    auto inventory = Inventory(*reopened);
    EXPECT_EQ(*inventory.virtualCurrency.Find("MC"), 150);
    // Exactly one: the item was neither lost on the way to disk nor stored twice.
    EXPECT_EQ(std::ranges::count_if(inventory.inventory, [&](const ItemInstance& i) { return i.itemInstanceId == instanceId; }), 1);
    // Ids stay unique after a restart.
    auto next = Buy(*reopened, "voucher_pulsa_10k", 100);
    ASSERT_TRUE(std::holds_alternative<PurchaseItemResult>(next));
    // The counter behind the ids goes on after the restart. Had it begun again, the new item could
    // take the id of the old one.
    EXPECT_NE(std::get<PurchaseItemResult>(next).items[0].itemInstanceId, instanceId);
}

TEST_F(LocalBackendTest, ADamagedInstanceCounterCountsOnFromTheInventory) {
    // Ids are compared as text. That agrees with their numeric order as long as they have the
    // fixed width of 16 uppercase hex digits seen in the check below.
    std::string highest;
    {
        // The backend is closed at the end of this block, before other connections change the
        // file.
        auto backend = OpenOnDisk();
        ASSERT_TRUE(std::holds_alternative<LoginResult>(SignIn(*backend, "AB12CD")));
        for (const auto& item : Inventory(*backend).inventory) highest = std::max(highest, item.itemInstanceId);
        auto bought = Buy(*backend, "voucher_pulsa_10k", 100);
        ASSERT_TRUE(std::holds_alternative<PurchaseItemResult>(bought));
        // The bought item carries the newest id, so it is included along with the items the player
        // had from the start.
        highest = std::max(highest, std::get<PurchaseItemResult>(bought).items[0].itemInstanceId);
    }
    const std::string database = (dataDir_ / "local-backend.sqlite").string();
    // Covers empty text, letters, digits followed by a letter, a negative number, zero, and 26
    // digits, which is more than 64 bits can hold.
    for (const char* damaged : {"", "oops", "12x", "-5", "0", "99999999999999999999999999"}) {
        SCOPED_TRACE(std::string("counter \"") + damaged + "\"");
        {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(database.c_str(), &db), SQLITE_OK);
            sqlite3_stmt* s = nullptr;
            sqlite3_prepare_v2(db, "UPDATE meta SET value=? WHERE key='nextInstance'", -1, &s, nullptr);
            // SQLITE_TRANSIENT makes SQLite take its own copy of the text.
            sqlite3_bind_text(s, 1, damaged, -1, SQLITE_TRANSIENT);
            EXPECT_EQ(sqlite3_step(s), SQLITE_DONE);
            sqlite3_finalize(s);
            // One changed row proves that the counter exists under this key; an update that hits
            // nothing also ends with SQLITE_DONE.
            EXPECT_EQ(sqlite3_changes(db), 1);
            // Closed before the store opens the file, so the store does not meet a foreign
            // connection.
            sqlite3_close(db);
        }
        // The capture must start before Open, because the message is expected while the store is
        // opening.
        testing_support::LogCapture log;
        LocalPlayerStore store;
        std::string error;
        ASSERT_TRUE(store.Open(database, &error)) << error;
        EXPECT_TRUE(log.Contains("instance counter"));
        // For example, a highest id ending in 0F must be followed by one ending in 10.
        // NewInstanceId puts no item into the inventory, so the highest id, and with it the
        // expected value, is the same for every damaged text.
        EXPECT_EQ(store.NewInstanceId(), fmt::format("{:016X}", std::stoull(highest, nullptr, 16) + 1))
            << "the highest id in the inventory plus one";
    }
    // A sound counter is taken as stored.
    auto backend = OpenOnDisk();
    ASSERT_TRUE(std::holds_alternative<LoginResult>(SignIn(*backend, "AB12CD")));
    testing_support::LogCapture log;
    auto bought = Buy(*backend, "voucher_pulsa_10k", 100);
    ASSERT_TRUE(std::holds_alternative<PurchaseItemResult>(bought));
    // The next id lies above all earlier ones, which rules out a clash with an owned item.
    EXPECT_GT(std::get<PurchaseItemResult>(bought).items[0].itemInstanceId, highest);
    EXPECT_FALSE(log.Contains("instance counter"));
}

TEST_F(LocalBackendTest, AWriterElsewhereMakesTheBackendWaitNotFail) {
    auto backend = OpenOnDisk();
    ASSERT_TRUE(std::holds_alternative<LoginResult>(SignIn(*backend, "AB12CD")));
    // Another connection holds the write lock for a moment while the purchase is saved.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dataDir_ / "local-backend.sqlite").c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once and not at the first write, so the lock is held
    // for certain before the purchase starts.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // The release needs a thread of its own, since the test's thread may be blocked inside the
    // purchase while it waits for the lock.
    std::thread release([other] {
        // Long enough for the purchase to run into the lock, so it succeeds only if the backend
        // waits.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    auto bought = Buy(*backend, "voucher_pulsa_10k", 100);
    // The thread still uses the connection until its COMMIT is done, so it must end before the
    // connection is closed.
    release.join();
    sqlite3_close(other);
    EXPECT_TRUE(std::holds_alternative<PurchaseItemResult>(bought))
        << std::get<BackendError>(bought).errorMessage;
}

TEST_F(LocalBackendTest, RefusedAndScriptedPurchasesChangeNothing) {
    auto backend = OpenOnDisk();
    ASSERT_TRUE(std::holds_alternative<LoginResult>(SignIn(*backend, "AB12CD")));
    // The reference for the comparison after all refusals.
    const auto before = Inventory(*backend);

    struct Case { const char* item; int price; int code; };
    // 480 MC is more than the 250 in the wallet, 99 misses the price of 100 by one, and the last
    // item is in no catalog. Each fault has its own error code.
    for (const Case& c : {Case{"voucher_emoney_50k", 480, BackendError::InsufficientFunds},
                          Case{"voucher_pulsa_10k", 99, BackendError::WrongPrice},
                          Case{"no_such_item", 1, BackendError::ItemNotFound}}) {
        auto refused = Buy(*backend, c.item, c.price);
        ASSERT_TRUE(std::holds_alternative<BackendError>(refused)) << c.item;
        EXPECT_EQ(std::get<BackendError>(refused).errorCode, c.code) << c.item;
    }
    // The next two PurchaseItem calls fail with this error, although the purchase itself would be
    // valid and affordable.
    backend->ScriptFailure("PurchaseItem", BackendError::Make(1123, "ServiceUnavailable", "down"), 2);
    for (int i = 0; i < 2; ++i) {
        auto scripted = Buy(*backend, "voucher_pulsa_10k", 100);
        ASSERT_TRUE(std::holds_alternative<BackendError>(scripted));
        EXPECT_EQ(std::get<BackendError>(scripted).errorMessage, "down");
    }
    auto after = Inventory(*backend);
    // Compared as JSON, so every currency counts and not just MC.
    EXPECT_EQ(Json(after.virtualCurrency), Json(before.virtualCurrency));
    EXPECT_EQ(after.inventory.size(), before.inventory.size());
    // The script is used up: the third call buys.
    EXPECT_TRUE(std::holds_alternative<PurchaseItemResult>(Buy(*backend, "voucher_pulsa_10k", 100)));
}

// Covers the test controls of the backend: a delay in frames, a canned answer for one call, and
// the list of requests made.
TEST_F(LocalBackendTest, ScriptedRepliesLatencyAndRequestLog) {
    auto backend = OpenBackend();
    backend->SetLatencyFrames(3);
    // Serves a single call; the second GetTime further down gets the real answer again.
    backend->ScriptReply("GetTime", Json{{"time", "2024-05-01T00:00:00.000Z"}});
    std::optional<GetTimeResult> time;
    // Called directly and not through Await, since the exact frame of delivery is the point here.
    backend->GetTime({}, [&](const GetTimeResult& r) { time = r; }, nullptr);
    Frames(3);
    EXPECT_FALSE(time) << "delivered before its latency";
    // With a latency of 3 the answer is still missing after three frames and comes with the
    // fourth.
    Frames(1);
    ASSERT_TRUE(time);
    EXPECT_EQ(time->time.ToIso8601(), "2024-05-01T00:00:00.000Z");

    // Unscripted, the answer is the device clock at the time of the call.
    const engine::DateTime asked = engine::DeviceClock::UtcNow();
    auto real = Await<GetTimeResult>([&](auto ok, auto fail) { backend->GetTime({}, ok, fail); });
    // Exact equality needs the clock to read the same here and inside the call; a time taken at
    // delivery could be some frames later.
    EXPECT_EQ(std::get<GetTimeResult>(real).time, asked);
    // The scripted call is logged just like the real one.
    EXPECT_EQ(backend->RequestNames(), (std::vector<std::string>{"GetTime", "GetTime"}));
}

TEST_F(LocalBackendTest, CloudFunctionsRunRegisteredHandlersOnly) {
    auto backend = OpenBackend();
    ASSERT_TRUE(std::holds_alternative<LoginResult>(SignIn(*backend, "AB12CD")));
    // A name that is not registered is an error that names the function, not an empty success.
    auto missing = Run(*backend, "NoSuchFunction", "{}");
    ASSERT_TRUE(std::holds_alternative<BackendError>(missing));
    EXPECT_EQ(std::get<BackendError>(missing).errorCodeName, "FunctionNotFound");
    EXPECT_NE(std::get<BackendError>(missing).errorMessage.find("NoSuchFunction"), std::string::npos);

    backend->RegisterFunction("AddCoins", [](LocalCloudContext& context, const Json& parameter) -> LocalCloudOutcome {
        int amount = parameter.value("amount", 0);
        // The balance changes before the check, so a negative amount reaches the refusal with a
        // change already made, which the backend has to undo.
        context.player.AddCurrency("MC", amount);
        if (amount < 0) return BackendError::Make(1000, "InvalidParams", "negative");
        return std::optional<Json>(Json{{"code", 200}, {"detail", {{"MC", context.player.Balance("MC")}}}});
    });
    auto ran = Run(*backend, "AddCoins", R"({"amount":5})");
    ASSERT_TRUE(std::holds_alternative<ExecuteFunctionResult>(ran));
    // 250 + 5 = 255; the handler sees its own change when it reads the balance.
    EXPECT_EQ(Json::parse(*std::get<ExecuteFunctionResult>(ran).functionResult)["detail"]["MC"], 255);
    // A failing handler's changes are dropped.
    auto failed = Run(*backend, "AddCoins", R"({"amount":-100})");
    ASSERT_TRUE(std::holds_alternative<BackendError>(failed));
    // Had the change of the failed call been kept, this would be 255 - 100 = 155.
    EXPECT_EQ(*Inventory(*backend).virtualCurrency.Find("MC"), 255);
    // The request log shows the parameter as JSON.
    EXPECT_EQ(Json::parse(backend->Requests().at(backend->Requests().size() - 2).json)["functionParameter"]["amount"], -100);
}

TEST_F(LocalBackendTest, ServerCodeWritesTheRealtimeDatabaseOnlyWhenItSucceeds) {
    std::vector<std::pair<std::string, std::string>> written;
    std::string error;
    auto backend = LocalBackend::Open({.contentDir = "", .dataDir = ":memory:",
                                       .realtimeWriter = [&](const std::string& path, const std::string& raw) {
                                           // Stands in for the realtime database and records each
                                           // write that gets through to it.
                                           written.emplace_back(path, raw);
                                       }},
                                      &error);
    ASSERT_TRUE(backend) << error;
    ASSERT_TRUE(std::holds_alternative<LoginResult>(SignIn(*backend, "AB12CD")));
    backend->RegisterFunction("Finish", [](LocalCloudContext& context, const Json& parameter) -> LocalCloudOutcome {
        // The write is requested before the handler decides on its outcome. It is therefore held
        // back until the result is known.
        context.WriteRealtime("client/result/" + context.player.playFabId, R"({"status":"win"})");
        if (parameter.value("fail", false)) return BackendError::Make(1000, "InvalidParams", "refused");
        return std::optional<Json>(Json{{"code", 200}});
    });
    ASSERT_TRUE(std::holds_alternative<BackendError>(Run(*backend, "Finish", R"({"fail":true})")));
    // The refused call asked for the same write, and nothing of it may arrive.
    EXPECT_TRUE(written.empty());
    ASSERT_TRUE(std::holds_alternative<ExecuteFunctionResult>(Run(*backend, "Finish", "{}")));
    // Exactly one entry: the successful call's write, without a late one from the refused call.
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].first, "client/result/" + backend->PlayFabId());
    EXPECT_EQ(written[0].second, R"({"status":"win"})");
}

TEST_F(LocalBackendTest, LegacyScriptsAreRoutedByParameterShape) {
    auto backend = OpenBackend();
    ASSERT_TRUE(std::holds_alternative<LoginResult>(SignIn(*backend, "AB12CD")));
    // A script is registered with a test on the parameter and a handler. The requests below carry
    // no function name, so the members of the parameter decide which handler runs.
    backend->RegisterScript([](const Json& p) { return p.contains("campaignId"); },
                            [](LocalCloudContext&, const Json& p) -> LocalCloudOutcome { return std::optional<Json>(Json{{"claimed", p["campaignId"]}}); });
    backend->RegisterScript([](const Json& p) { return p.contains("packId"); },
                            [](LocalCloudContext&, const Json&) -> LocalCloudOutcome { return BackendError::Make(1000, "PackUnknown", "no pack"); });
    auto script = [&](const std::string& parameter) {
        ExecuteCloudScriptRequest request{.revisionSelection = CloudScriptRevisionOption::Specific, .specificRevision = 12,
                                          .functionParameter = parameter};
        auto r = Await<ExecuteCloudScriptResult>([&](auto ok, auto fail) { backend->ExecuteCloudScript(request, ok, fail); });
        // Even a failing script answers through the success callback. Its failure is in the
        // result's error member, unlike ExecuteFunction, which reports a BackendError.
        EXPECT_TRUE(std::holds_alternative<ExecuteCloudScriptResult>(r));
        return std::holds_alternative<ExecuteCloudScriptResult>(r) ? std::get<ExecuteCloudScriptResult>(r) : ExecuteCloudScriptResult{};
    };
    auto campaign = script(R"({"campaignId":"c7"})");
    ASSERT_TRUE(campaign.functionResult);
    EXPECT_EQ(Json::parse(*campaign.functionResult)["claimed"], "c7");
    EXPECT_FALSE(campaign.error);
    // The revision asked for is repeated in the answer.
    EXPECT_EQ(campaign.revision, 12);

    auto pack = script(R"({"packId":"p1"})");
    ASSERT_TRUE(pack.error);
    // The errorCodeName that the handler gave becomes the script error's name.
    EXPECT_EQ(pack.error->error, "PackUnknown");
    // No registered test accepts this parameter, so the answer has an error and no result.
    auto unmatched = script(R"({"other":1})");
    ASSERT_TRUE(unmatched.error);
    EXPECT_FALSE(unmatched.functionResult);
}

TEST_F(LocalBackendTest, ReceiptsAreRedeemedOnceAndMalformedOnesRefused) {
    auto backend = OpenBackend();
    ASSERT_TRUE(std::holds_alternative<LoginResult>(SignIn(*backend, "AB12CD")));
    // The signature has a default, as just one case needs to leave it empty.
    auto validate = [&](const std::string& receipt, const std::string& signature = "sig") {
        ValidateGooglePlayPurchaseRequest request{.receiptJson = receipt, .signature = signature};
        return Await<ValidateGooglePlayPurchaseResult>([&](auto ok, auto fail) { backend->ValidateGooglePlayPurchase(request, ok, fail); });
    };
    const std::string receipt = R"({"orderId":"GPA.1","productId":"ticket_silver_pack"})";
    auto first = validate(receipt);
    ASSERT_TRUE(std::holds_alternative<ValidateGooglePlayPurchaseResult>(first));
    EXPECT_EQ(*Inventory(*backend).virtualCurrency.Find("TS"), 15);   // the pack's 5 silver tickets
    struct Case { std::string receipt; std::string signature; int code; };
    // In order: the same order a second time, text that is not JSON, a receipt without productId,
    // and an empty signature. The last one uses a new orderId, so it cannot be refused as already
    // used.
    for (const auto& c : {Case{receipt, "sig", BackendError::ReceiptAlreadyUsed}, Case{"not json", "sig", BackendError::InvalidReceipt},
                          Case{R"({"orderId":"GPA.2"})", "sig", BackendError::InvalidReceipt},
                          Case{R"({"orderId":"GPA.3","productId":"ticket_silver_pack"})", "", BackendError::InvalidReceipt}}) {
        auto refused = validate(c.receipt, c.signature);
        ASSERT_TRUE(std::holds_alternative<BackendError>(refused)) << c.receipt;
        EXPECT_EQ(std::get<BackendError>(refused).errorCode, c.code) << c.receipt;
    }
    // Still 15: none of the four refusals granted the pack again.
    EXPECT_EQ(*Inventory(*backend).virtualCurrency.Find("TS"), 15);
}

TEST_F(LocalBackendTest, ConsumeAndContainers) {
    auto backend = OpenBackend();
    ASSERT_TRUE(std::holds_alternative<LoginResult>(SignIn(*backend, "AB12CD")));
    // A snapshot from before any use. The ids stay valid for the calls below, but the counts in it
    // do not follow them.
    auto items = Inventory(*backend).inventory;
    // Finds the first instance of an item; an item not owned gives an empty id.
    auto idOf = [&](const std::string& itemId) {
        for (const auto& i : items) if (i.itemId == itemId) return i.itemInstanceId;
        return std::string();
    };
    auto consume = [&](const std::string& id, int count) {
        return Await<ConsumeItemResult>([&](auto ok, auto fail) { backend->ConsumeItem({id, count}, ok, fail); });
    };
    // The player has 2 uses, so 3 is refused as a whole and not cut down to what is there.
    auto tooMany = consume(idOf("cashback_5"), 3);
    ASSERT_TRUE(std::holds_alternative<BackendError>(tooMany));
    EXPECT_EQ(std::get<BackendError>(tooMany).errorCode, BackendError::NoRemainingUses);
    auto used = consume(idOf("cashback_5"), 1);
    ASSERT_TRUE(std::holds_alternative<ConsumeItemResult>(used));
    // 2 - 1 = 1, which also shows that the refused call took nothing.
    EXPECT_EQ(std::get<ConsumeItemResult>(used).remainingUses, 1);

    auto opened = Await<UnlockContainerItemResult>([&](auto ok, auto fail) {
        // The container is named by item id and catalog; the backend finds the owned instance
        // itself.
        backend->UnlockContainerItem({.catalogVersion = "miscItem", .containerItemId = "ticket_container"}, ok, fail);
    });
    ASSERT_TRUE(std::holds_alternative<UnlockContainerItemResult>(opened));
    const auto& result = std::get<UnlockContainerItemResult>(opened);
    // The answer lists what the container granted, 1 TG, whereas the wallet read below holds the
    // total of 5.
    EXPECT_EQ(*result.virtualCurrency.Find("TG"), 1);
    auto after = Inventory(*backend);
    EXPECT_EQ(*after.virtualCurrency.Find("TG"), 5);
    // Opening used up the container.
    EXPECT_EQ(std::ranges::count_if(after.inventory, [](const ItemInstance& i) { return i.itemId == "ticket_container"; }), 0);
    // The granted cashback stacks onto the one already owned.
    for (const auto& i : after.inventory) {
        // 1 use left after the consumption above plus 1 from the container.
        if (i.itemId == "cashback_5") { EXPECT_EQ(i.remainingUses, 2); }
    }
}

TEST_F(LocalBackendTest, LeaderboardsAreSortedAndCentredOnThePlayer) {
    auto backend = OpenBackend();
    ASSERT_TRUE(std::holds_alternative<LoginResult>(SignIn(*backend, "AB12CD")));
    auto top = Await<GetLeaderboardResult>([&](auto ok, auto fail) {
        backend->GetLeaderboard({.statisticName = "leaderboard_ev1", .maxResultsCount = 10}, ok, fail);
    });
    ASSERT_TRUE(std::holds_alternative<GetLeaderboardResult>(top));
    const auto& rows = std::get<GetLeaderboardResult>(top).leaderboard;
    // The limit was 10, but just three players have a value in this statistic.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].displayName, "Sari");
    EXPECT_EQ(rows[1].playFabId, kBudi);
    // Positions count from 0, so the second row has position 1.
    EXPECT_EQ(rows[1].position, 1);
    EXPECT_EQ(rows[2].statValue, 300);

    auto around = Await<GetLeaderboardResult>([&](auto ok, auto fail) {
        // With room for a single row, the window around the player holds the player alone, not the
        // leader.
        backend->GetLeaderboardAroundPlayer({.statisticName = "leaderboard_ev1", .maxResultsCount = 1}, ok, fail);
    });
    ASSERT_TRUE(std::holds_alternative<GetLeaderboardResult>(around));
    ASSERT_EQ(std::get<GetLeaderboardResult>(around).leaderboard.size(), 1u);
    EXPECT_EQ(std::get<GetLeaderboardResult>(around).leaderboard[0].playFabId, kBudi);

    auto friends = Await<GetFriendsListResult>([&](auto ok, auto fail) { backend->GetFriendsList({}, ok, fail); });
    ASSERT_TRUE(std::holds_alternative<GetFriendsListResult>(friends));
    // The list is optional in the result and must be present here.
    ASSERT_EQ(std::get<GetFriendsListResult>(friends).friends->size(), 1u);
    EXPECT_EQ(std::get<GetFriendsListResult>(friends).friends->at(0).titleDisplayName, "Sari");
}

// Each case damages one content file, expects the open to fail with that file's name in the error,
// and then puts the good file back.
TEST_F(LocalBackendTest, MalformedContentFileIsNamedInTheError) {
    const fs::path content = dataDir_ / "content";
    fs::create_directories(content / "backend");
    // The environment variable takes precedence over the directory built into the test.
    const fs::path source = fs::path(std::getenv("ZELTO_CONTENT_DIR") ? std::getenv("ZELTO_CONTENT_DIR") : ZELTO_TEST_CONTENT_DIR) / "backend";
    // Works on copies in the test's own directory, so the real content files are never written to.
    for (const char* file : {"title-data.json", "catalogs.json", "players.json"}) fs::copy_file(source / file, content / "backend" / file);
    struct Case { const char* file; const char* text; const char* expected; };
    // Nested deep enough to exhaust the stack of a recursive reader: refused as malformed.
    const std::string deep = std::string(50000, '[') + std::string(50000, ']');
    // Here the depth sits inside a title-data value: the file itself is flat, and only reading the
    // text of tierData meets the 600 nested arrays. The brackets are balanced, so apart from its
    // depth the text is well formed.
    const std::string deepText = R"({"tierData": ")" + std::string(600, '[') + std::string(600, ']') + "\"}";
    // Besides the file name each case expects a second hint, such as the title-data key at fault
    // or the depth limit. The strings behind c_str() are declared above and outlive the loop.
    for (const auto& c : {Case{"catalogs.json", "{\"catalogs\": [1,", "catalogs.json"},
                          Case{"title-data.json", R"({"tierData": {"a":1}})", "tierData"},
                          Case{"title-data.json", R"({"tierData": "{not json"})", "title-data.json"},
                          Case{"players.json", deep.c_str(), "nested deeper than 512"},
                          Case{"title-data.json", deepText.c_str(), "tierData"}}) {
        const fs::path target = content / "backend" / c.file;
        // Kept beside the original under another name, so a case starts with just one damaged
        // file.
        const fs::path saved = target.string() + ".good";
        fs::copy_file(target, saved, fs::copy_options::overwrite_existing);
        // The stream is a temporary and closes at the end of this statement, so the text is fully
        // on disk before the backend reads it.
        std::ofstream(target) << c.text;
        std::string error;
        auto backend = LocalBackend::Open({.contentDir = content.string(), .dataDir = ":memory:"}, &error);
        // A damaged file gives no backend at all, not one with part of the content.
        EXPECT_FALSE(backend);
        EXPECT_NE(error.find(c.file), std::string::npos) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        fs::copy_file(saved, target, fs::copy_options::overwrite_existing);
    }
    std::string error;
    // With all files restored the same directory opens, so the failures above came from the damage
    // and not from the setup.
    EXPECT_TRUE(LocalBackend::Open({.contentDir = content.string(), .dataDir = ":memory:"}, &error)) << error;
}

// No sign-in takes place here on purpose. The refusal comes through the failure callback in a
// later frame, as Await checks, with NotSignedIn as its code.
TEST_F(LocalBackendTest, PlayerCallsNeedASignIn) {
    auto backend = OpenBackend();
    auto refused = Await<GetUserInventoryResult>([&](auto ok, auto fail) { backend->GetUserInventory({}, ok, fail); });
    ASSERT_TRUE(std::holds_alternative<BackendError>(refused));
    EXPECT_EQ(std::get<BackendError>(refused).errorCode, BackendError::NotSignedIn);
}

} // namespace
