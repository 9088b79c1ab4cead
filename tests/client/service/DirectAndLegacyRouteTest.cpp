/*
 * Checks how two kinds of backend answer become a success or a failure. The direct route's
 * envelope succeeds only with a code of exactly 200, while the legacy cloud script succeeds when
 * its error member is empty or absent and sorts its failures into kinds. The envelope tests read
 * values directly. The legacy tests prepare an answer on the fixture's backendClient, run the
 * script and let frames pass until a callback has reported.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "client/models/TemporaryData.hpp"
#include "client/service/AzureFunctionResponModel.hpp"
#include "client/service/LegacyCloudScript.hpp"
#include "ServiceTestFixture.hpp"

namespace {

// Being readable and being a success are separate: code 400 is readable but no success, and a
// missing code reads as 0. The odd numbers are chosen to come out as 200 under a careless
// conversion: 4294967496 is 2 to the power of 32 plus 200, and 200.9 loses its fraction when cut
// to an int. 200.0 passes because it is whole.
TEST(DirectRouteEnvelope, OnlyCode200IsSuccess) {
    struct Case {
        std::optional<std::string> text;
        bool readable;
        bool success;
        int code;
        // Holds an object in every row: a detail that is missing or is an array gives {} instead.
        std::string detailJObject;
    } cases[] = {
        {R"({"code":200})", true, true, 200, "{}"},
        {R"({"code":200,"detail":{"slot":[1,2]},"message":"m"})", true, true, 200, R"({"slot":[1,2]})"},
        {R"({"code":400,"message":"Ditolak","detail":{"a":1}})", true, false, 400, R"({"a":1})"},
        {R"({"code":0})", true, false, 0, "{}"},
        {R"({"detail":{"a":1}})", true, false, 0, R"({"a":1})"},
        {R"({"code":200,"detail":[{"a":1}]})", true, true, 200, "{}"},
        {std::nullopt, false, false, 0, "{}"},
        {"not json", false, false, 0, "{}"},
        // A code that is not exactly a whole int is no code: it never reads as 200.
        {R"({"code":4294967496})", false, false, 0, "{}"},
        {R"({"code":200.9})", false, false, 0, "{}"},
        {R"({"code":true})", false, false, 0, "{}"},
        {R"({"code":1e300})", false, false, 0, "{}"},
        {R"({"code":200.0})", true, true, 200, "{}"},
        {R"({"code":200,"detail":)" + std::string(600, '[') + std::string(600, ']') + "}", false, false, 0, "{}"},
    };
    // The last row is well-formed JSON with 600 arrays inside each other; such depth is refused as
    // unreadable, although its code is 200.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.value_or("<none>"));
        backend::ExecuteFunctionResult result;
        result.functionResult = c.text;
        // Built anew for each row, so that no code or detail carries over from the row before.
        AzureFunctionResponModel respon;
        EXPECT_EQ(AzureFunctionResponModel::ReadResult(result, respon), c.readable);
        EXPECT_EQ(respon.IsSuccess(), c.success);
        EXPECT_EQ(respon.code, c.code);
        EXPECT_EQ(respon.detailJObject.dump(), c.detailJObject);
    }
}

TEST(DirectRouteEnvelope, ParseDetailReportsWhetherTheDetailIsAnObject) {
    CloudScriptResponModel respon;
    EXPECT_FALSE(respon.ParseDetail());
    EXPECT_TRUE(respon.detailJObject.is_object());
    respon.detail = Json::parse(R"({"k":"v"})");
    EXPECT_TRUE(respon.ParseDetail());
    EXPECT_EQ(respon.detailJObject["k"], "v");
    respon.detail = "{\"k\":\"v\"}";  // an object's text inside a string is still a string
    EXPECT_FALSE(respon.ParseDetail());
    // The failed parse also empties the object, so the k read by the earlier success does not
    // linger.
    EXPECT_TRUE(respon.detailJObject.empty());
}

class LegacyRouteTest : public ServiceTest {
protected:
    struct Outcome {
        std::optional<CloudScriptResponModel> success;
        std::optional<CloudScriptFailure> failure;
    };
    // Runs one script call to its end and returns what it reported. The callbacks write into the
    // local outcome through references, so they must have run before this returns; the three
    // frames give them time. The two flags must differ, which fails both when neither callback
    // came and when both did.
    Outcome Run(const Json& parameter) {
        Outcome outcome;
        LegacyCloudScript::Execute(
            parameter, [&](const CloudScriptResponModel& r) { outcome.success = r; },
            [&](const CloudScriptFailure& f) { outcome.failure = f; });
        Frames(3);
        EXPECT_NE(outcome.success.has_value(), outcome.failure.has_value());
        return outcome;
    }
    static backend::ExecuteCloudScriptResult Result(std::optional<std::string> text,
                                                    std::optional<backend::ScriptExecutionError> error = std::nullopt) {
        backend::ExecuteCloudScriptResult result;
        result.functionResult = std::move(text);
        result.error = std::move(error);
        return result;
    }
};

TEST_F(LegacyRouteTest, EmptyErrorIsSuccessAtTheConfiguredRevision) {
    TemporaryData::CloudScriptVersion = 17;
    backendClient.Succeed("ExecuteCloudScript", Result(R"({"error":"","message":"Berhasil","detail":{"granted":["TG"]}})"));
    auto outcome = Run({{"starterPack", true}, {"starterPVersion", 3}});
    ASSERT_TRUE(outcome.success);
    EXPECT_EQ(outcome.success->message, "Berhasil");
    EXPECT_EQ(outcome.success->detailJObject.dump(), R"({"granted":["TG"]})");

    const Json request = backendClient.LastRequest("ExecuteCloudScript");
    EXPECT_EQ(request["revisionSelection"], "Specific");
    EXPECT_EQ(request["specificRevision"], 17);
    // Options that are not used must be absent; a member sent as null would still be found by
    // contains.
    EXPECT_FALSE(request.contains("generatePlayStreamEvent"));
    EXPECT_FALSE(request.contains("functionName"));
    // The parameter must keep the order in which it was written. Sorting by name would put
    // starterPVersion first, since a capital V comes before a small a.
    EXPECT_EQ(request["functionParameter"].dump(), R"({"starterPack":true,"starterPVersion":3})");

    backendClient.Succeed("ExecuteCloudScript", Result(R"({"message":"no error member"})"));
    EXPECT_TRUE(Run({{"rewardedCampaignId", "C1"}}).success);
}

// Each kind takes its code and message from another place: a refusal from the script's own answer,
// a script error from the execution error beside it. An answer that is missing or broken leaves
// both empty.
TEST_F(LegacyRouteTest, FailuresCarryTheirCauses) {
    struct Case {
        backend::ExecuteCloudScriptResult result;
        CloudScriptFailure::Kind kind;
        std::string code;
        std::string message;
    } cases[] = {
        {Result(R"({"error":"AlreadyClaimed","message":"Sudah diklaim"})"), CloudScriptFailure::Kind::Refused,
         "AlreadyClaimed", "Sudah diklaim"},
        {Result(std::nullopt, backend::ScriptExecutionError{"JavascriptException", "TypeError: x is undefined", "at line 3"}),
         CloudScriptFailure::Kind::ScriptError, "JavascriptException", "TypeError: x is undefined"},
        {Result(std::nullopt), CloudScriptFailure::Kind::Unreadable, "", ""},
        {Result("{broken"), CloudScriptFailure::Kind::Unreadable, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code + "/" + c.message);
        backendClient.Succeed("ExecuteCloudScript", c.result);
        auto outcome = Run({{"rewardedCampaignId", "C1"}});
        // Must stop the test here, because the lines below dereference the optional.
        ASSERT_TRUE(outcome.failure);
        EXPECT_EQ(outcome.failure->kind, c.kind);
        EXPECT_EQ(outcome.failure->code, c.code);
        EXPECT_EQ(outcome.failure->message, c.message);
    }

    // Here the call itself fails and no script result exists. The reported code is the error's
    // name, not its number 1110.
    backendClient.Fail("ExecuteCloudScript", backend::BackendError::Make(1110, "CloudScriptError", "no revision"));
    auto outcome = Run({{"rewardedCampaignId", "C1"}});
    ASSERT_TRUE(outcome.failure);
    EXPECT_EQ(outcome.failure->kind, CloudScriptFailure::Kind::Api);
    EXPECT_EQ(outcome.failure->code, "CloudScriptError");
}

} // namespace
