/*
 * Drives the cloud function gateway against a scripted backend and checks both the request it
 * sends and the callback it answers with. A reply is an envelope with a code, a message and a
 * detail: code 200 leads to the success callback with the detail, and anything else to the failure
 * callback with a formatted text. Answers arrive on later frames, so a case scripts the reply
 * first, makes the call and then advances frames before looking at the result. The last cases
 * cover a fire-and-forget call made by a game object and the route that decides the event stream
 * flag.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/service/CleanPlayerData.hpp"
#include "client/service/CloudFunctionRequests.hpp"
#include "client/service/CloudFunctionRoute.hpp"
#include "client/service/PlayfabAPIAzureFunction.hpp"
#include "platform/engine/JsonRecord.hpp"
#include "ServiceTestFixture.hpp"
#include "tests/support/LogCapture.hpp"

namespace {

// Wraps the raw envelope text as the backend would return it; nullopt stands for a function that
// returned nothing. The function name is fixed, whatever function the test calls.
backend::ExecuteFunctionResult Reply(std::optional<std::string> functionResult) {
    backend::ExecuteFunctionResult result;
    result.functionResult = std::move(functionResult);
    result.functionName = "ClaimDailyReward";
    return result;
}

class GatewayTest : public ServiceTest {
protected:
    // Counts both callbacks instead of keeping a flag, so a second answer or an answer on both
    // paths shows up as a sum other than 1.
    struct Outcome {
        int successes = 0;
        int failures = 0;
        Json detail;
        std::string failure;
    };

    // Runs one gateway call against the scripted reply and returns what the callbacks saw.
    Outcome Call(const std::string& name, const Json* param = nullptr, bool generatePS = false) {
        // The callbacks hold a reference to this local, so the answer has to arrive before Call
        // returns; the frames run below see to that.
        Outcome outcome;
        PlayfabAPIAzureFunction::ExecuteFunction(
            name,
            [&outcome](const Json& detail) { ++outcome.successes; outcome.detail = detail; },
            [&outcome](const std::string& text) { ++outcome.failures; outcome.failure = text; }, param, generatePS);
        // Even with a reply ready, no callback may fire before ExecuteFunction has returned, so
        // callers can finish their own setup first.
        EXPECT_EQ(outcome.successes + outcome.failures, 0) << "answered inside the call";
        Frames(3);
        EXPECT_EQ(outcome.successes + outcome.failures, 1);
        return outcome;
    }
};

TEST_F(GatewayTest, SuccessPassesTheDetailObjectUnchanged) {
    backendClient.Succeed("ExecuteFunction", Reply(R"({"code":200,"message":"ok","detail":{"zeta":1,"alpha":[2,3],"n":{"x":"y"}}})"));
    auto outcome = Call(CONSTANT_VARIABLE::AzureFunctionName::ClaimDailyReward);

    ASSERT_EQ(outcome.successes, 1);
    // Comparing the dumped text also checks key order: zeta stays ahead of alpha, so the detail is
    // not re-sorted on its way through.
    EXPECT_EQ(outcome.detail.dump(), R"({"zeta":1,"alpha":[2,3],"n":{"x":"y"}})");
    const Json request = backendClient.LastRequest("ExecuteFunction");
    EXPECT_EQ(request["functionName"], "ClaimDailyReward");
    EXPECT_EQ(request["entity"]["id"], "ENT42");
    EXPECT_EQ(request["entity"]["type"], "title_player_account");
    // The flag is sent as an explicit false when the caller leaves it at its default, whereas a
    // null parameter leaves its key out of the request altogether.
    EXPECT_EQ(request["generatePlayStreamEvent"], false);
    EXPECT_FALSE(request.contains("functionParameter"));
}

TEST_F(GatewayTest, NonObjectDetailGivesAnEmptyObjectWithAWarning) {
    // Each fragment is spliced in after the code, giving for example {"code":200,"detail":[1,2]};
    // the last one has no detail key at all. All four still count as success, because the code
    // alone decides that.
    for (const char* detail : {R"("detail":[1,2])", R"("detail":"text")", R"("detail":null)", R"("message":"no detail")"}) {
        SCOPED_TRACE(detail);
        // A new capture for each round makes every fragment produce its own warning; one shared
        // capture would let the first warning satisfy the later rounds.
        testing_support::LogCapture log;
        backendClient.Succeed("ExecuteFunction", Reply(std::string(R"({"code":200,)") + detail + "}"));
        auto outcome = Call("UpgradeTier");
        ASSERT_EQ(outcome.successes, 1);
        EXPECT_TRUE(outcome.detail.is_object());
        EXPECT_TRUE(outcome.detail.empty());
        EXPECT_TRUE(log.Contains("detail that is not an object"));
    }
}

TEST_F(GatewayTest, FailureTexts) {
    // Only the number 200 is success, so 201 fails like 400 does. A missing code is reported as 0
    // with its message kept. When the envelope can't be read as a whole (no result, HTML, an
    // array, or a code of the wrong type) the text has code 0 and an empty message, even if a
    // message was present.
    struct Case {
        std::optional<std::string> result;
        std::string expected;
    } cases[] = {
        {R"({"code":400,"message":"Tiket tidak cukup"})", "Error Function[400] : Tiket tidak cukup"},
        {R"({"code":500,"message":"boom","detail":{"a":1}})", "Error Function[500] : boom"},
        {R"({"message":"tanpa kode"})", "Error Function[0] : tanpa kode"},
        {R"({"code":201,"message":"not quite"})", "Error Function[201] : not quite"},
        {std::nullopt, "Error Function[0] : "},
        {"<html>502 Bad Gateway</html>", "Error Function[0] : "},
        {R"([1,2,3])", "Error Function[0] : "},
        {R"({"code":"200","message":"typed wrong"})", "Error Function[0] : "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result.value_or("<no result>"));
        backendClient.Succeed("ExecuteFunction", Reply(c.result));
        auto outcome = Call("ClaimBonusDailyReward");
        EXPECT_EQ(outcome.failures, 1);
        EXPECT_EQ(outcome.failure, c.expected);
    }
}

TEST_F(GatewayTest, BackendClientErrorIsReportedWithItsCodeName) {
    // Errors of the backend call itself use another prefix and show the code name; neither the
    // number 1123 nor the status 503 reaches the text.
    backendClient.Fail("ExecuteFunction", backend::BackendError::Make(1123, "ServiceUnavailable", "Layanan sibuk", 503));
    auto outcome = Call("ClaimDailyReward");
    EXPECT_EQ(outcome.failure, "Error API [ServiceUnavailable] : Layanan sibuk");

    backendClient.FailTransport("ExecuteFunction");
    outcome = Call("ClaimDailyReward");
    // The code name is taken from a transport error built here, so the check follows whatever name
    // that factory uses; its argument "x" plays no part in the expected text.
    EXPECT_EQ(outcome.failure, "Error API [" + backend::BackendError::Transport("x").errorCodeName + "] : Could not reach the server");
}

TEST_F(GatewayTest, RequestRecordLeavesAnUnsetTaskIdOut) {
    backendClient.Succeed("ExecuteFunction", Reply(R"({"code":200,"detail":{}})"));
    // An unset task id must drop the key rather than send "taskId":null. The dumped text also
    // fixes the field order, with taskId between gameId and category when it is set.
    const Json category = ClaimGameTaskRequest{"game_01", std::nullopt, "daily"};
    Call(CONSTANT_VARIABLE::AzureFunctionName::ClaimGameTaskCategoryReward, &category);
    EXPECT_EQ(backendClient.LastRequest("ExecuteFunction")["functionParameter"].dump(),
              R"({"gameId":"game_01","category":"daily"})");

    backendClient.Succeed("ExecuteFunction", Reply(R"({"code":200,"detail":{}})"));
    const Json task = ClaimGameTaskRequest{"game_01", "task_7", "daily"};
    Call(CONSTANT_VARIABLE::AzureFunctionName::ClaimGameTaskReward, &task, true);
    const Json request = backendClient.LastRequest("ExecuteFunction");
    EXPECT_EQ(request["functionParameter"].dump(), R"({"gameId":"game_01","taskId":"task_7","category":"daily"})");
    EXPECT_EQ(request["generatePlayStreamEvent"], true);
}

TEST_F(GatewayTest, CallsInFlightKeepTheirOwnCallbacks) {
    // Both calls are left pending and then answered in reverse order, so a gateway that kept its
    // callbacks in one shared place would deliver an answer to the wrong caller.
    backendClient.Hold("ExecuteFunction", 2);
    std::string first, second;
    PlayfabAPIAzureFunction::ExecuteFunction("A", [&](const Json& d) { first = d.dump(); }, nullptr);
    // Each call leaves out the callback it does not need: the first passes null for failure, this
    // one null for success.
    PlayfabAPIAzureFunction::ExecuteFunction("B", nullptr, [&](const std::string& t) { second = t; });
    backendClient.Answer(1, Reply(R"({"code":403,"message":"dua"})"));
    backendClient.Answer(0, Reply(R"({"code":200,"detail":{"satu":1}})"));
    Frames(3);
    EXPECT_EQ(first, R"({"satu":1})");
    EXPECT_EQ(second, "Error Function[403] : dua");
}

TEST_F(GatewayTest, CleanPlayerDataRunsOncePerSignInWithoutCallbacks) {
    // The failure reply finds no callback to report to and must pass without effect.
    backendClient.Succeed("ExecuteFunction", Reply(R"({"code":500,"message":"ignored"})"));
    bool flag = true;
    // The flag is taken by reference and cleared when the object is created, so the second request
    // returns null and just one call goes out.
    auto* object = CleanPlayerData::CreateIfRequested(flag);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->name, "CleanPlayerData");
    EXPECT_FALSE(flag);
    EXPECT_EQ(CleanPlayerData::CreateIfRequested(flag), nullptr);
    Frames(4);
    ASSERT_EQ(backendClient.CallCount("ExecuteFunction"), 1);
    const Json request = backendClient.LastRequest("ExecuteFunction");
    EXPECT_EQ(request["functionName"], "CleanPlayerData");
    EXPECT_EQ(request["generatePlayStreamEvent"], false);
    EXPECT_FALSE(request.contains("functionParameter"));
}

TEST_F(ServiceTest, EventStreamFlagFollowsTheConfigurationForThreeCallsOnly) {
    // All five toggles are on, including those for the newbie quest and pollfish rewards, so that
    // ClaimNewbieQuest staying false shows its toggle is not consulted.
    ConfigVariable config;
    config.playStreamToggle.generateToken = true;
    config.playStreamToggle.registerMatch = true;
    config.playStreamToggle.spinRoulette = true;
    config.playStreamToggle.newbieQuestReward = true;
    config.playStreamToggle.pollfishReward = true;
    DataCenter::configVariable = config;

    // Expected flag with the toggles on and with a default configuration. Nullopt means the flag
    // is left unset, which differs from an explicit false and applies to LotteryRollout in both
    // states.
    struct Case {
        const char* name;
        std::optional<bool> on;
        std::optional<bool> off;
    } cases[] = {
        {"GenerateGameplayToken", true, false},
        {"RegisterMatch", true, false},
        {"SpinRoulette", true, false},
        {"LotteryRollout", std::nullopt, std::nullopt},
        {"ClaimNewbieQuest", false, false},
        {"GetFriendsList", false, false},
        {"RollSlotMachine", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataCenter::configVariable = config;
        EXPECT_EQ(CloudFunctionRoute::GeneratePlayStreamFlag(c.name), c.on);
        DataCenter::configVariable = ConfigVariable{};
        EXPECT_EQ(CloudFunctionRoute::GeneratePlayStreamFlag(c.name), c.off);
    }

    // The loop ended on a default configuration, so the toggles are put back before RegisterMatch
    // is expected to carry true.
    DataCenter::configVariable = config;
    // A pointer to a JSON null is treated like no parameter at all: the request has no
    // functionParameter.
    const Json lottery = nullptr;
    auto request = CloudFunctionRoute::BuildRequest("LotteryRollout", &lottery);
    EXPECT_FALSE(request.generatePlayStreamEvent.has_value());
    EXPECT_FALSE(request.functionParameter.has_value());
    const Json token = {{"score", 10}, {"token", "abc"}};
    request = CloudFunctionRoute::BuildRequest("RegisterMatch", &token);
    EXPECT_EQ(request.generatePlayStreamEvent, std::optional<bool>(true));
    EXPECT_EQ(request.functionParameter, std::optional<std::string>(R"({"score":10,"token":"abc"})"));
    EXPECT_EQ(request.entity->id, "ENT42");
}

} // namespace
