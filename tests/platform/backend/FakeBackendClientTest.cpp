// The test double: request log, scripted replies with latency, defaults,
// held calls answered by index or name, and the not-scripted failure.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/engine/MainThreadQueue.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/backend/FakeBackendClient.hpp"

namespace {

using backend::BackendError;
using testing_support::FakeBackendClient;

// Works without an engine: a test sends calls, pumps the main-thread queue by hand through Frame,
// and then reads what the callbacks left in each Outcome.
class FakeBackendClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Main() is one queue shared by the whole test program, so deliveries left by an earlier
        // test would otherwise run inside this one.
        engine::MainThreadQueue::Main().Clear();
        storage::SettingsStore::UseInMemoryDevice();
    }
    // Queued callbacks hold raw pointers to Outcome objects that die with the fixture. Clearing
    // the queue here drops them before the members are destroyed.
    void TearDown() override { engine::MainThreadQueue::Main().Clear(); }
    // One delivery pass stands for one frame. Latencies in this fixture are counted in these
    // passes, not in time.
    static void Frame() { engine::MainThreadQueue::Main().Deliver(); }

    // Sends GetTime and returns the slot its outcome lands in.
    struct Outcome {
        int successes = 0;
        std::vector<BackendError> errors;
        // Stays empty until a success arrives, which keeps "no answer" apart from an answer
        // holding a default date.
        std::optional<engine::DateTime> time;
    };
    // The callbacks keep a raw pointer and the caller keeps a reference, while later sends may
    // make the vector grow. Each Outcome therefore has its own heap allocation, whose address does
    // not change when the vector reallocates.
    Outcome& SendGetTime() {
        outcomes.emplace_back(std::make_unique<Outcome>());
        Outcome* o = outcomes.back().get();
        fake.GetTime({}, [o](const backend::GetTimeResult& r) { ++o->successes; o->time = r.time; },
                     [o](const BackendError& e) { o->errors.push_back(e); });
        return *o;
    }

    FakeBackendClient fake;
    std::vector<std::unique_ptr<Outcome>> outcomes;
};

const engine::DateTime kNoon(2024, 5, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc);

// Latency is the number of frames that pass without the reply. With 0 the first Frame delivers it;
// with 3 the first three bring nothing and the fourth does.
TEST_F(FakeBackendClientTest, RepliesArriveAfterTheirLatencyInFrames) {
    for (int latency : {0, 1, 3}) {
        SCOPED_TRACE(latency);
        fake.Succeed("GetTime", backend::GetTimeResult{kNoon}, latency);
        Outcome& o = SendGetTime();
        for (int frame = 0; frame < latency; ++frame) {
            Frame();
            EXPECT_EQ(o.successes, 0) << "delivered early, at frame " << frame + 1;
        }
        Frame();
        EXPECT_EQ(o.successes, 1);
        ASSERT_TRUE(o.time);
        EXPECT_EQ(*o.time, kNoon);
    }
}

TEST_F(FakeBackendClientTest, ScriptsAreUsedInOrderThenTheDefaultThenTheUnscriptedFailure) {
    testing_support::LogCapture log;
    // Queues two failures, and the success below joins behind them, hence three remaining. The
    // four calls that follow use them up in order of sending, and the fourth finds the queue
    // empty.
    fake.FailTransport("GetTime", 2);
    fake.Succeed("GetTime", backend::GetTimeResult{kNoon});
    EXPECT_EQ(fake.ScriptedRemaining("GetTime"), 3u);

    Outcome& first = SendGetTime();
    Outcome& second = SendGetTime();
    Outcome& third = SendGetTime();
    Outcome& unscripted = SendGetTime();
    Frame();
    ASSERT_EQ(first.errors.size(), 1u);
    EXPECT_TRUE(first.errors[0].IsTransport());
    EXPECT_EQ(second.errors.size(), 1u);
    EXPECT_EQ(third.successes, 1);
    ASSERT_EQ(unscripted.errors.size(), 1u);
    EXPECT_EQ(unscripted.errors[0].errorCodeName, "NotScripted");
    EXPECT_NE(unscripted.errors[0].errorMessage.find("GetTime"), std::string::npos);
    EXPECT_TRUE(log.Contains("no reply scripted for GetTime"));

    // A default is not used up: the two calls after the scripted one both receive error 1123. The
    // scripted success still goes first although the default was set before it.
    fake.SetDefaultError("GetTime", BackendError::Make(1123, "ServiceUnavailable", "later"));
    fake.Succeed("GetTime", backend::GetTimeResult{kNoon});
    Outcome& scripted = SendGetTime();
    Outcome& byDefault = SendGetTime();
    Outcome& byDefaultAgain = SendGetTime();
    Frame();
    EXPECT_EQ(scripted.successes, 1);
    ASSERT_EQ(byDefault.errors.size(), 1u);
    EXPECT_EQ(byDefault.errors[0].errorCode, 1123);
    EXPECT_EQ(byDefaultAgain.errors.size(), 1u);
}

TEST_F(FakeBackendClientTest, UnscriptedPolicies) {
    fake.SetUnscripted(FakeBackendClient::Unscripted::SucceedEmpty);
    Outcome& empty = SendGetTime();
    Frame();
    EXPECT_EQ(empty.successes, 1);
    // An empty success carries a default-constructed result, so the time is present and equal to
    // DateTime().
    EXPECT_EQ(*empty.time, engine::DateTime());

    fake.SetUnscripted(FakeBackendClient::Unscripted::Hold);
    Outcome& held = SendGetTime();
    Frame();
    EXPECT_EQ(held.successes + held.errors.size(), 0u);
    // Indices count every logged call, answered or not. The call answered above is 0, so the held
    // one is 1.
    EXPECT_EQ(fake.PendingIndices(), std::vector<size_t>{1});
}

TEST_F(FakeBackendClientTest, HeldCallsAreAnsweredByIndexOrByNameInAnyOrder) {
    fake.Hold("GetTime", 3);
    Outcome& a = SendGetTime();
    Outcome& b = SendGetTime();
    Outcome& c = SendGetTime();
    EXPECT_EQ(fake.PendingIndices(), (std::vector<size_t>{0, 1, 2}));
    EXPECT_FALSE(fake.Calls()[1].answered);

    // The three answers are given out of order. FailCall picks b by index, AnswerNext takes the
    // oldest GetTime still held, which is a, and AnswerJson picks c by index.
    fake.FailCall(1, BackendError::Transport("cut"));
    fake.AnswerNext("GetTime", backend::GetTimeResult{kNoon}, 2);
    fake.AnswerJson(2, R"({"time":"2024-05-01T13:00:00.000Z"})");
    // A held call counts as answered as soon as the reply is given, even though the callbacks have
    // yet to run. PendingCount is therefore 0 before any Frame.
    EXPECT_TRUE(fake.Calls()[1].answered);
    EXPECT_EQ(fake.PendingCount(), 0u);
    Frame();
    EXPECT_EQ(b.errors.size(), 1u);
    EXPECT_EQ(c.successes, 1);
    EXPECT_EQ(c.time->Hour(), 13);
    EXPECT_EQ(a.successes, 0) << "answered with latency 2";
    // With latency 2 the reply comes on the third pass. One Frame has already run above, so two
    // more are needed.
    Frame();
    Frame();
    EXPECT_EQ(a.successes, 1);
}

// The request log leaves out optionals that were not set but writes those set to false. That is
// why generatePlayStreamEvent reads false in the first request and is missing from the second.
TEST_F(FakeBackendClientTest, RequestsRecordSetAndUnsetOptionalsInOrder) {
    fake.SetUnscripted(FakeBackendClient::Unscripted::SucceedEmpty);
    // The parameter is passed as JSON text, yet the log holds it as parsed JSON, so the checks
    // below can index into it. Null callbacks are enough because the test reads the log alone.
    fake.ExecuteFunction({.entity = backend::EntityKey{"E1", "title_player_account"},
                          .functionName = "GetFriendsList",
                          .functionParameter = R"({"state":["friend","pending","request"]})",
                          .generatePlayStreamEvent = false},
                         nullptr, nullptr);
    fake.ExecuteFunction({.functionName = "LotteryRollout"}, nullptr, nullptr);
    fake.ExecuteCloudScript({.revisionSelection = backend::CloudScriptRevisionOption::Specific,
                             .specificRevision = 12,
                             .functionParameter = R"({"rewardedCampaignId":"c1"})"},
                            nullptr, nullptr);
    fake.LoginWithCustomID({.titleId = "T", .customId = "AB12CD",
                            .infoRequestParameters = backend::GetPlayerCombinedInfoRequestParams{
                                .getPlayerProfile = true, .getTitleData = true}},
                           nullptr, nullptr);

    EXPECT_EQ(fake.CallNames(),
              (std::vector<std::string>{"ExecuteFunction", "ExecuteFunction", "ExecuteCloudScript", "LoginWithCustomID"}));
    const auto functions = fake.Requests("ExecuteFunction");
    ASSERT_EQ(functions.size(), 2u);
    EXPECT_EQ(functions[0]["generatePlayStreamEvent"], false);
    EXPECT_EQ(functions[0]["functionParameter"]["state"][2], "request");
    EXPECT_EQ(functions[0]["entity"]["id"], "E1");
    EXPECT_FALSE(functions[1].contains("generatePlayStreamEvent"));
    EXPECT_FALSE(functions[1].contains("functionParameter"));
    EXPECT_FALSE(functions[1].contains("entity"));

    const Json script = fake.LastRequest("ExecuteCloudScript");
    EXPECT_EQ(script["revisionSelection"], "Specific");
    EXPECT_EQ(script["specificRevision"], 12);
    EXPECT_EQ(script["functionParameter"]["rewardedCampaignId"], "c1");
    EXPECT_FALSE(script.contains("generatePlayStreamEvent"));

    const Json login = fake.LastRequest("LoginWithCustomID");
    EXPECT_FALSE(login.contains("createAccount"));
    EXPECT_EQ(login["infoRequestParameters"]["getPlayerProfile"], true);
    // This flag was not set in the request and is still logged as false, unlike createAccount
    // above, which is missing when unset.
    EXPECT_EQ(login["infoRequestParameters"]["getUserInventory"], false);
    EXPECT_FALSE(login["infoRequestParameters"].contains("titleDataKeys")) << "none means all keys";

    // GetTime was not called in this test. Asking for its last request gives a null JSON value and
    // not an error.
    EXPECT_TRUE(fake.LastRequest("GetTime").is_null());
}

// A JSON reply reaches the callback as the call's typed result. The ids are not in alphabetical
// order, so the comparison also shows that the catalog keeps the order of the text.
TEST_F(FakeBackendClientTest, JsonRepliesConvertToTheCallsResult) {
    fake.SucceedJson("GetCatalogItems",
                     R"({"catalog":[{"itemId":"z1","virtualCurrencyPrices":{"MC":5}},{"itemId":"a2"}]})");
    std::vector<std::string> ids;
    int price = 0;
    fake.GetCatalogItems({.catalogVersion = "voucher"},
                         [&](const backend::GetCatalogItemsResult& r) {
                             for (const auto& item : r.catalog) ids.push_back(item.itemId);
                             price = *r.catalog[0].virtualCurrencyPrices.Find("MC");
                         },
                         nullptr);
    Frame();
    EXPECT_EQ(ids, (std::vector<std::string>{"z1", "a2"}));
    EXPECT_EQ(price, 5);
}

// The fake reports mistakes as non-fatal test failures. EXPECT_NONFATAL_FAILURE absorbs the
// expected one and checks that its message contains the given words, so this test passes only if
// the fake complains.
TEST_F(FakeBackendClientTest, ScriptingMistakesFailTheTest) {
    EXPECT_NONFATAL_FAILURE(fake.Succeed("GetTme", backend::GetTimeResult{}), "unknown backend call");
    EXPECT_NONFATAL_FAILURE(fake.Succeed("GetTime", backend::GetTitleDataResult{}), "the call answers");
    EXPECT_NONFATAL_FAILURE(fake.SucceedJson("GetTime", "{not json"), "not JSON");
    EXPECT_NONFATAL_FAILURE(fake.AnswerNext("GetTime", backend::GetTimeResult{}), "no held call");

    // This is valid JSON, so scripting it raises no complaint. The wrong type of "time" is
    // reported when the call is made, and the caller still gets its error on the next Frame.
    fake.SucceedJson("GetTime", R"({"time":42})");
    std::vector<BackendError> errors;
    EXPECT_NONFATAL_FAILURE(
        fake.GetTime({}, nullptr, [&](const BackendError& e) { errors.push_back(e); }), "does not convert");
    Frame();
    EXPECT_EQ(errors.size(), 1u) << "a reply that does not convert still ends the call";

    fake.Hold("GetTime");
    fake.GetTime({}, nullptr, nullptr);
    // Index 1 is the held call, since the GetTime above that failed to convert took index 0. The
    // refused answer has the wrong result type and must leave the call open for a correct one.
    EXPECT_NONFATAL_FAILURE(fake.Answer(1, backend::GetTitleDataResult{}), "the call answers");
    EXPECT_EQ(fake.PendingCount(), 1u) << "a refused answer keeps the call held";
}

TEST_F(FakeBackendClientTest, RequireSignInRefusesPlayerCallsBeforeSignIn) {
    fake.RequireSignIn(true);
    // The last two arguments are latency 0 and a count of 2. The refused call must leave both
    // replies queued, so the count is checked again after the refusal.
    fake.Succeed("GetTime", backend::GetTimeResult{kNoon}, 0, 2);
    fake.Succeed("LoginWithCustomID", backend::LoginResult{.playFabId = "P1", .entity = {"E1", "t"}});
    Outcome& early = SendGetTime();
    fake.LoginWithCustomID({.customId = "AB12CD"}, nullptr, nullptr);
    Frame();
    ASSERT_EQ(early.errors.size(), 1u);
    EXPECT_EQ(early.errors[0].errorCode, BackendError::NotSignedIn);
    EXPECT_EQ(fake.ScriptedRemaining("GetTime"), 2u) << "a refused call consumed a script";
    // Sent after the Frame that delivered the login reply. By then the player is signed in, and
    // the same call takes a scripted reply.
    Outcome& late = SendGetTime();
    Frame();
    EXPECT_EQ(late.successes, 1);
}

// Fills the fake with a signed-in player, a queued reply, a default and a held call before
// resetting it. The closing GetTime ends as NotScripted, which shows that the success queued
// earlier is gone and that unscripted calls fail again.
TEST_F(FakeBackendClientTest, ResetForgetsEverything) {
    fake.SignInAs("P1", {"E1", "t"});
    fake.Succeed("GetTime", backend::GetTimeResult{kNoon});
    fake.SetDefaultError("GetUserInventory", BackendError::Transport("x"));
    fake.Hold("GetTitleData");
    fake.GetTitleData({}, nullptr, nullptr);
    fake.Reset();
    EXPECT_FALSE(fake.IsSignedIn());
    EXPECT_TRUE(fake.Calls().empty());
    EXPECT_EQ(fake.PendingCount(), 0u);
    EXPECT_EQ(fake.ScriptedRemaining("GetTime"), 0u);
    Outcome& o = SendGetTime();
    Frame();
    ASSERT_EQ(o.errors.size(), 1u);
    EXPECT_EQ(o.errors[0].errorCodeName, "NotScripted");
}

} // namespace
