// The rules every backend client follows, whatever answers it: the call name
// in "P_playfabAPI", answers only on a later frame, one answer per call, and
// the session filled by a delivered sign-in.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/backend/BackendClient.hpp"
#include "platform/engine/MainThreadQueue.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/backend/FakeBackendClient.hpp"

namespace {

using backend::BackendError;
using testing_support::FakeBackendClient;

// Puts the queue and the settings, both shared by the program, into a known state for each test.
// Answers travel from the client through the main-thread queue, so a test decides with Frame when
// they arrive.
class BackendClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An answer left over from another test would otherwise be delivered by this test's first
        // Frame.
        engine::MainThreadQueue::Main().Clear();
        storage::SettingsStore::UseInMemoryDevice();
        // Calls that a test does not script are answered with an empty success, so each still gets
        // one answer.
        fake.SetUnscripted(FakeBackendClient::Unscripted::SucceedEmpty);
    }
    // Queued answers hold callbacks that refer to a test's local variables, so none may stay
    // behind.
    void TearDown() override { engine::MainThreadQueue::Main().Clear(); }

    // One delivery of the queue stands for one frame; nothing else moves time forward here.
    static void Frame() { engine::MainThreadQueue::Main().Deliver(); }
    static std::string LastApi() { return storage::SettingsStore::Device().GetString("P_playfabAPI", "<none>"); }

    FakeBackendClient fake;
};

// Records what "P_playfabAPI" held when the implementation was reached.
class ProbeClient : public FakeBackendClient {
public:
    std::string seenAtCall;
    // When set, takes over the reply and may answer at once, several times or not at all. When
    // empty, the call falls through to the fake.
    std::function<void(backend::Reply<backend::GetTimeResult>)> onGetTime;

protected:
    // The stored name is read first, before anything is answered, to show what was there on
    // arrival.
    void DoGetTime(const backend::GetTimeRequest& request, backend::Reply<backend::GetTimeResult> reply) override {
        seenAtCall = storage::SettingsStore::Device().GetString("P_playfabAPI", "<none>");
        if (onGetTime) onGetTime(reply);
        else FakeBackendClient::DoGetTime(request, reply);
    }
};

// One call of the interface under its name. The function runs done for either outcome, so a test
// can count answers without knowing the result type.
struct NamedCall {
    const char* name;
    std::function<void(backend::BackendClient&, std::function<void()> done)> call;
};

// Turns a plain callback into the success callback of any result type and ignores the result. It
// keeps its own copy of done, as the answer comes after the call has returned.
template <class Result>
backend::SuccessCallback<Result> Done(std::function<void()> done) {
    return [done](const Result&) { done(); };
}

// Lists the calls with just enough of a request to make them. Each name must match the method
// exactly, because it is compared with the stored name and with the fake's log.
std::vector<NamedCall> EveryCall() {
    using namespace backend;
    // Failure runs the same done as success, so an answer is counted whichever way it goes.
    auto err = [](std::function<void()> done) { return [done](const BackendError&) { done(); }; };
    // The entries capture by value, since they are used after this function has returned and its
    // err is gone.
    return {
        {"LoginWithCustomID", [=](BackendClient& c, auto d) { c.LoginWithCustomID({.customId = "AB12CD"}, Done<LoginResult>(d), err(d)); }},
        {"LoginWithGoogleAccount", [=](BackendClient& c, auto d) { c.LoginWithGoogleAccount({.serverAuthCode = "code"}, Done<LoginResult>(d), err(d)); }},
        {"LoginWithFacebook", [=](BackendClient& c, auto d) { c.LoginWithFacebook({.accessToken = "t"}, Done<LoginResult>(d), err(d)); }},
        {"GetPlayerCombinedInfo", [=](BackendClient& c, auto d) { c.GetPlayerCombinedInfo({}, Done<GetPlayerCombinedInfoResult>(d), err(d)); }},
        {"GetTitleData", [=](BackendClient& c, auto d) { c.GetTitleData({.keys = std::vector<std::string>{"eventSchedule"}}, Done<GetTitleDataResult>(d), err(d)); }},
        {"GetUserData", [=](BackendClient& c, auto d) { c.GetUserData({}, Done<GetUserDataResult>(d), err(d)); }},
        {"GetUserReadOnlyData", [=](BackendClient& c, auto d) { c.GetUserReadOnlyData({}, Done<GetUserDataResult>(d), err(d)); }},
        {"UpdateUserData", [=](BackendClient& c, auto d) { c.UpdateUserData({.data = {{"newbieQuest", "{}"}}}, Done<UpdateUserDataResult>(d), err(d)); }},
        {"GetCatalogItems", [=](BackendClient& c, auto d) { c.GetCatalogItems({.catalogVersion = "voucher"}, Done<GetCatalogItemsResult>(d), err(d)); }},
        {"GetUserInventory", [=](BackendClient& c, auto d) { c.GetUserInventory({}, Done<GetUserInventoryResult>(d), err(d)); }},
        {"PurchaseItem", [=](BackendClient& c, auto d) { c.PurchaseItem({.itemId = "v1", .virtualCurrency = "MC", .price = 5}, Done<PurchaseItemResult>(d), err(d)); }},
        {"ConsumeItem", [=](BackendClient& c, auto d) { c.ConsumeItem({.itemInstanceId = "i1"}, Done<ConsumeItemResult>(d), err(d)); }},
        {"UnlockContainerInstance", [=](BackendClient& c, auto d) { c.UnlockContainerInstance({.containerItemInstanceId = "i1"}, Done<UnlockContainerItemResult>(d), err(d)); }},
        {"UnlockContainerItem", [=](BackendClient& c, auto d) { c.UnlockContainerItem({.containerItemId = "ref1"}, Done<UnlockContainerItemResult>(d), err(d)); }},
        {"ValidateGooglePlayPurchase", [=](BackendClient& c, auto d) { c.ValidateGooglePlayPurchase({.receiptJson = "{}"}, Done<ValidateGooglePlayPurchaseResult>(d), err(d)); }},
        {"GetPlayerStatistics", [=](BackendClient& c, auto d) { c.GetPlayerStatistics({}, Done<GetPlayerStatisticsResult>(d), err(d)); }},
        {"GetLeaderboard", [=](BackendClient& c, auto d) { c.GetLeaderboard({.statisticName = "s"}, Done<GetLeaderboardResult>(d), err(d)); }},
        {"GetLeaderboardAroundPlayer", [=](BackendClient& c, auto d) { c.GetLeaderboardAroundPlayer({.statisticName = "s"}, Done<GetLeaderboardResult>(d), err(d)); }},
        {"GetAccountInfo", [=](BackendClient& c, auto d) { c.GetAccountInfo({.playFabId = "P1"}, Done<GetAccountInfoResult>(d), err(d)); }},
        {"GetFriendsList", [=](BackendClient& c, auto d) { c.GetFriendsList({}, Done<GetFriendsListResult>(d), err(d)); }},
        {"UpdateUserTitleDisplayName", [=](BackendClient& c, auto d) { c.UpdateUserTitleDisplayName({.displayName = "Budi"}, Done<UpdateUserTitleDisplayNameResult>(d), err(d)); }},
        {"UpdateAvatarUrl", [=](BackendClient& c, auto d) { c.UpdateAvatarUrl({.imageUrl = "{}"}, Done<UpdateAvatarUrlResult>(d), err(d)); }},
        {"AddOrUpdateContactEmail", [=](BackendClient& c, auto d) { c.AddOrUpdateContactEmail({.emailAddress = "a@b.c"}, Done<AddOrUpdateContactEmailResult>(d), err(d)); }},
        {"AndroidDevicePushNotificationRegistration", [=](BackendClient& c, auto d) { c.AndroidDevicePushNotificationRegistration({.deviceToken = "tok"}, Done<AndroidDevicePushNotificationRegistrationResult>(d), err(d)); }},
        {"GetTime", [=](BackendClient& c, auto d) { c.GetTime({}, Done<GetTimeResult>(d), err(d)); }},
        {"ExecuteFunction", [=](BackendClient& c, auto d) { c.ExecuteFunction({.functionName = "GetFriendsList"}, Done<ExecuteFunctionResult>(d), err(d)); }},
        {"ExecuteCloudScript", [=](BackendClient& c, auto d) { c.ExecuteCloudScript({}, Done<ExecuteCloudScriptResult>(d), err(d)); }},
    };
}

TEST_F(BackendClientTest, EveryCallWritesItsNameAndAnswersOnALaterFrame) {
    const auto calls = EveryCall();
    // Compares the table with the fake's list of result types, so a call added to the interface
    // but not here stops the test instead of going untested.
    ASSERT_EQ(calls.size(), FakeBackendClient::ResultTypes().size()) << "a call of the interface is missing here";
    for (const auto& c : calls) {
        SCOPED_TRACE(c.name);
        // Overwrites the name left by the previous entry, so a call that writes nothing is caught.
        storage::SettingsStore::Device().SetString("P_playfabAPI", "before");
        int answers = 0;
        c.call(fake, [&] { ++answers; });
        EXPECT_EQ(LastApi(), c.name);
        ASSERT_EQ(fake.Calls().size(), 1u);
        EXPECT_EQ(fake.Calls()[0].api, c.name);
        // Counts 0 inside the call, 1 after the first frame and still 1 after the second: the
        // answer comes late, and once.
        EXPECT_EQ(answers, 0) << "answered inside the call";
        Frame();
        EXPECT_EQ(answers, 1);
        Frame();
        EXPECT_EQ(answers, 1);
        // Each round expects exactly one logged call, so the log is emptied for the next.
        fake.ClearCalls();
    }
}

TEST_F(BackendClientTest, TheNameIsWrittenBeforeTheImplementationRuns) {
    ProbeClient probe;
    // An older name is stored first. Were the new one written only after the implementation, the
    // probe would have seen this one.
    storage::SettingsStore::Device().SetString("P_playfabAPI", "UpdateUserData");
    // Both callbacks are null, which a call accepts.
    probe.GetTime({}, nullptr, nullptr);
    EXPECT_EQ(probe.seenAtCall, "GetTime");
}

TEST_F(BackendClientTest, AnImplementationAnsweringAtOnceStillDeliversNextFrame) {
    ProbeClient probe;
    // The reply is answered while GetTime is still running. The value must stay away from the
    // callback until the next frame, so callers never see their callback run before the call
    // returns.
    probe.onGetTime = [](backend::Reply<backend::GetTimeResult> reply) {
        reply.Succeed({.time = engine::DateTime(2024, 5, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc)});
    };
    std::optional<engine::DateTime> got;
    probe.GetTime({}, [&](const backend::GetTimeResult& r) { got = r.time; }, nullptr);
    EXPECT_FALSE(got);
    Frame();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->ToIso8601(), "2024-05-01T00:00:00.000Z");
}

TEST_F(BackendClientTest, OnlyTheFirstAnswerOfACallIsDelivered) {
    testing_support::LogCapture log;
    ProbeClient probe;
    // Three answers are given to one reply. The first, a failure, is the one that counts; the
    // success and the second failure are dropped, each with a log line, hence two.
    probe.onGetTime = [](backend::Reply<backend::GetTimeResult> reply) {
        reply.Fail(BackendError::Transport("down"));
        reply.Succeed({});
        reply.Fail(BackendError::Transport("again"));
        EXPECT_TRUE(reply.IsAnswered());
    };
    int ok = 0;
    std::vector<std::string> errors;
    probe.GetTime({}, [&](const backend::GetTimeResult&) { ++ok; },
                  [&](const BackendError& e) { errors.push_back(e.errorMessage); });
    // Two frames are delivered, so an extra answer queued for later would show up in the counts as
    // well.
    Frame();
    Frame();
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(errors, std::vector<std::string>{"down"});
    EXPECT_EQ(log.Count("GetTime answered twice"), 2);
}

TEST_F(BackendClientTest, MissingCallbacksDropTheOutcome) {
    // A failure is scripted for this call, so delivery also has to cope with an error that has no
    // callback to go to.
    fake.Fail("GetTime", BackendError::Transport("down"));
    fake.GetTime({}, nullptr, nullptr);
    fake.GetTime({}, nullptr, nullptr);
    EXPECT_NO_FATAL_FAILURE(Frame());
    // The dropped outcomes must have left the queue too, not stay there for a later frame.
    EXPECT_EQ(engine::MainThreadQueue::Main().Pending(), 0u);
}

TEST_F(BackendClientTest, SignInFillsTheSessionWhenTheAnswerIsDelivered) {
    EXPECT_FALSE(fake.IsSignedIn());
    EXPECT_TRUE(fake.CurrentEntity().IsEmpty());
    // The last argument delays the answer by one more frame, so the first Frame below delivers
    // nothing and the second does. That gap makes it visible that the session is untouched while
    // the answer is on its way.
    fake.Succeed("LoginWithCustomID",
                 backend::LoginResult{.playFabId = "P1", .entity = {"E1", "title_player_account"}}, 1);
    // Taken inside the callback, to show that the session is filled before the caller hears of the
    // sign-in. Callers may therefore make their next call from the callback.
    bool signedInAtCallback = false;
    fake.LoginWithCustomID({.customId = "AB12CD"},
                           [&](const backend::LoginResult&) { signedInAtCallback = fake.IsSignedIn(); }, nullptr);
    Frame();
    EXPECT_FALSE(fake.IsSignedIn()) << "the session changed before the answer was delivered";
    Frame();
    EXPECT_TRUE(signedInAtCallback);
    EXPECT_EQ(fake.PlayFabId(), "P1");
    EXPECT_EQ(fake.CurrentEntity(), (backend::EntityKey{"E1", "title_player_account"}));

    // Forgetting the credentials clears the id along with the signed-in state.
    fake.ForgetAllCredentials();
    EXPECT_FALSE(fake.IsSignedIn());
    EXPECT_EQ(fake.PlayFabId(), "");
}

TEST_F(BackendClientTest, AFailedSignInKeepsThePreviousSession) {
    // Starts signed in without a call, so the failed sign-in has a session it could damage.
    fake.SignInAs("P1", {"E1", "title_player_account"});
    fake.Fail("LoginWithFacebook", BackendError::Make(BackendError::UnderMaintenance, "UnderMaintenance", "m"));
    int code = 0;
    fake.LoginWithFacebook({.accessToken = "t"}, nullptr, [&](const BackendError& e) { code = e.errorCode; });
    Frame();
    // The number behind BackendError::UnderMaintenance, written out so that a change of the
    // constant is noticed.
    EXPECT_EQ(code, 1191);
    EXPECT_EQ(fake.PlayFabId(), "P1");
}

TEST_F(BackendClientTest, AnAnswerDeliveredAfterTheClientIsGoneIsHarmless) {
    // Declared outside the block, because the callback writes to it after the client has been
    // destroyed.
    std::string player;
    {
        FakeBackendClient shortLived;
        shortLived.Succeed("LoginWithCustomID", backend::LoginResult{.playFabId = "P9"});
        // The answer is still queued when the block ends. Delivering a sign-in normally fills the
        // client's session, so delivery must not reach for a client that is gone, while the caller
        // still gets the result.
        shortLived.LoginWithCustomID({}, [&](const backend::LoginResult& r) { player = r.playFabId; }, nullptr);
    }
    Frame();
    EXPECT_EQ(player, "P9");
}

TEST_F(BackendClientTest, WithNoClientInstalledCallsFailOnALaterFrame) {
    // With nothing installed, Client() still returns an object that takes calls. It follows the
    // common rules: the name is stored, and the failure arrives on the next frame rather than
    // inside the call, so callers need no special case.
    backend::SetClient(nullptr);
    testing_support::LogCapture log;
    EXPECT_FALSE(backend::HasClient());
    std::optional<BackendError> error;
    backend::Client().GetTime({}, nullptr, [&](const BackendError& e) { error = e; });
    EXPECT_FALSE(error);
    EXPECT_EQ(LastApi(), "GetTime");
    Frame();
    ASSERT_TRUE(error);
    // Reported as an unavailable service, with a log line naming the call that was made.
    EXPECT_EQ(error->errorCode, BackendError::ServiceUnavailable);
    EXPECT_TRUE(log.Contains("GetTime made with no backend installed"));
}

TEST_F(BackendClientTest, InstalledClientIsReachedGloballyUntilItIsDestroyed) {
    {
        FakeBackendClient installed;
        // Installing makes the client reachable through backend::Client() without a transfer of
        // ownership: it stays a local object, and its destruction at the end of the block
        // uninstalls it.
        installed.Install();
        EXPECT_TRUE(backend::HasClient());
        EXPECT_EQ(&backend::Client(), &installed);
        backend::Client().GetTime({}, nullptr, nullptr);
        EXPECT_EQ(installed.CallCount("GetTime"), 1);
    }
    EXPECT_FALSE(backend::HasClient());
    FakeBackendClient other;
    // Another client is installed before one that never was is destroyed. A destructor that
    // cleared the global client without checking whether it was the installed one would fail here.
    backend::SetClient(&other);
    { FakeBackendClient notInstalled; }
    EXPECT_EQ(&backend::Client(), &other) << "destroying a client that is not installed uninstalled another";
    // The global pointer is cleared before the local client goes out of scope.
    backend::SetClient(nullptr);
}

TEST(BackendErrorTest, TransportAndServerErrorsAreToldApart) {
    // Transport takes just a message and fills in the connection error's code and name itself.
    const auto transport = BackendError::Transport("timeout");
    EXPECT_TRUE(transport.IsTransport());
    EXPECT_EQ(transport.errorCode, BackendError::ConnectionError);
    EXPECT_EQ(transport.errorCodeName, "ConnectionError");
    // Make takes code, name and message as given. The report puts them together as name, code in
    // brackets, then message.
    const auto server = BackendError::Make(BackendError::ReceiptAlreadyUsed, "ReceiptAlreadyUsed", "used");
    EXPECT_FALSE(server.IsTransport());
    EXPECT_EQ(server.errorCode, 1022);
    EXPECT_EQ(server.GenerateErrorReport(), "ReceiptAlreadyUsed (1022): used");
}

} // namespace
