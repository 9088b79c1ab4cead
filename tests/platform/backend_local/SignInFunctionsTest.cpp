// The local backend's sign-in server code, and cloud functions scripted by name.
#include <optional>
#include <variant>

#include <gtest/gtest.h>

#include "platform/backend/BackendJson.hpp"
#include "platform/backend/local/LocalBackend.hpp"
#include "platform/engine/Application.hpp"
#include "tests/support/EngineTest.hpp"

namespace {

using namespace backend;

// Opens a backend of its own for each test, so grants, clean-ups and scripted replies in one test
// are not seen by the next. Every call goes through Await, which turns the callback pair into a
// value.
class SignInFunctionsTest : public testing_support::EngineTest {
protected:
    SignInFunctionsTest() {
        std::string error;
        backend_ = LocalBackend::Open({.contentDir = "", .dataDir = ":memory:"}, &error);
        EXPECT_TRUE(backend_) << error;
    }
    // Passes call a success and a failure callback that write to the same optional, then runs the
    // loop until one of them has fired. Result must be named by the caller because it can't be
    // deduced from a generic lambda. On a timeout the expectation fails and a default BackendError
    // is returned.
    template <class Result, class Call>
    std::variant<Result, BackendError> Await(Call&& call) {
        std::optional<std::variant<Result, BackendError>> answer;
        call([&](const Result& r) { answer = r; }, [&](const BackendError& e) { answer = e; });
        EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }, 200));
        return answer.value_or(BackendError{});
    }
    // Asks for title data, read-only data and currency along with the login, so a test can sign in
    // again to read what the server stored. A failed login is recorded and gives an empty
    // LoginResult.
    LoginResult SignIn(const std::string& customId) {
        GetPlayerCombinedInfoRequestParams params{.getTitleData = true, .getUserReadOnlyData = true,
                                                  .getUserVirtualCurrency = true};
        auto r = Await<LoginResult>([&](auto ok, auto fail) {
            backend_->LoginWithCustomID({.customId = customId, .infoRequestParameters = params}, ok, fail);
        });
        EXPECT_TRUE(std::holds_alternative<LoginResult>(r));
        return std::holds_alternative<LoginResult>(r) ? std::get<LoginResult>(r) : LoginResult{};
    }
    /// The function's envelope; a null JSON when the call failed.
    Json Run(const std::string& name) {
        auto r = Await<ExecuteFunctionResult>([&](auto ok, auto fail) { backend_->ExecuteFunction({.functionName = name}, ok, fail); });
        if (!std::holds_alternative<ExecuteFunctionResult>(r)) return Json();
        // A function that succeeds without a result also ends up as a null JSON, through the
        // "null" default.
        return Json::parse(std::get<ExecuteFunctionResult>(r).functionResult.value_or("null"));
    }
    std::unique_ptr<LocalBackend> backend_;
};

TEST_F(SignInFunctionsTest, TheServerExpectsTheAppVersionItRunsWith) {
    LoginResult login = SignIn("AB12CD");
    // The title value is JSON text and has to be parsed before its fields can be read.
    Json config = Json::parse(*login.infoResultPayload.titleData->Find("constantVariable"));
    EXPECT_EQ(config["versiKlien"], engine::Application::version());
}

TEST_F(SignInFunctionsTest, ANewPlayerGetsTheFirstTierAndTheStartingWalletOnce) {
    SignIn("NW78IJ");
    Json first = Run("NewPlayerInitialization");
    // Asserted rather than expected, because the checks below read into detail, which means
    // nothing after a failure.
    ASSERT_EQ(first["code"], 200);
    const Json& detail = first["detail"];
    EXPECT_EQ(detail["playerDataTier"]["tierId"], "tier_1");
    EXPECT_TRUE(detail["userShop"].is_object());
    EXPECT_EQ(detail["currencyValue"], (Json{{"TS", 3}, {"TG", 1}, {"TP", 0}}));
    EXPECT_EQ(detail["lotteryKey"], 2);
    // The whole detail is compared, so the second call must report the same tier and wallet, with
    // TS still at 3 rather than 6.
    EXPECT_EQ(Run("NewPlayerInitialization")["detail"], detail) << "a second call grants nothing more";
    // Signing in again shows that the tier was stored with the player and not just returned in the
    // reply.
    LoginResult again = SignIn("NW78IJ");
    EXPECT_TRUE(again.infoResultPayload.userReadOnlyData->ContainsKey("playerDataTier"));
}

TEST_F(SignInFunctionsTest, TheRebalanceGivesATierOnTopOfTheOldTickets) {
    SignIn("RB56GH");
    Json answer = Run("RebalancePlayerData");
    ASSERT_EQ(answer["code"], 200);
    EXPECT_EQ(answer["detail"]["playerDataTier"]["tierId"], "tier_1");
    EXPECT_EQ(answer["detail"]["currencyValue"]["TS"], 4);
    LoginResult again = SignIn("RB56GH");
    EXPECT_TRUE(again.infoResultPayload.userReadOnlyData->ContainsKey("doneRebalance"));
    // In this test NW78IJ has not run NewPlayerInitialization, so the player has no shop record
    // yet.
    SignIn("NW78IJ");
    EXPECT_EQ(Run("RebalancePlayerData")["code"], 400) << "nothing to rebalance without a shop record";
}

TEST_F(SignInFunctionsTest, TheCleanUpRemovesTheStaleGameKeys) {
    SignIn("CL90KL");
    Json answer = Run("CleanPlayerData");
    ASSERT_EQ(answer["code"], 200);
    // The braces build a one-element array, so this also checks that no other key was removed.
    EXPECT_EQ(answer["detail"]["removed"], (Json{"old_game_v1"}));
    LoginResult again = SignIn("CL90KL");
    EXPECT_FALSE(again.infoResultPayload.userReadOnlyData->ContainsKey("old_game_v1"));
    EXPECT_TRUE(again.infoResultPayload.userReadOnlyData->ContainsKey("playerDataTier"));
}

TEST_F(SignInFunctionsTest, AFunctionNameScriptsThatFunctionOnly) {
    SignIn("NW78IJ");
    // Both scripts are set before anything runs. Running CleanPlayerData first then shows that it
    // does not use up the failure meant for NewPlayerInitialization.
    backend_->ScriptFailure("NewPlayerInitialization", BackendError::Make(1110, "CloudScriptError", "boom"));
    backend_->ScriptReply("CleanPlayerData", Json{{"code", 500}, {"message", "scripted"}});
    EXPECT_EQ(Run("CleanPlayerData")["message"], "scripted");
    EXPECT_EQ(Run("CleanPlayerData")["code"], 200) << "the script was used once";
    // Run turns the scripted failure into a null JSON. The next call reaches the real function
    // again.
    EXPECT_TRUE(Run("NewPlayerInitialization").is_null());
    EXPECT_EQ(Run("NewPlayerInitialization")["code"], 200);
}

} // namespace
