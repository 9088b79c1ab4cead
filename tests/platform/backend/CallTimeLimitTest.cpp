// A backend call whose answer never comes fails after the time limit, on the
// frame clock, with exactly one callback; a late answer is dropped.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/backend/CallTimeLimit.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "tests/support/EngineTest.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/backend/FakeBackendClient.hpp"

namespace {

using backend::BackendError;
using backend::CallTimeLimit;
using testing_support::FakeBackendClient;

class CallTimeLimitTest : public testing_support::EngineTest {
protected:
    CallTimeLimitTest() {
        storage::SettingsStore::UseInMemoryDevice();
        fake.SetUnscripted(FakeBackendClient::Unscripted::Hold);
    }
    ~CallTimeLimitTest() override { CallTimeLimit::ResetForTests(); }

    // Calls GetTime, recording what its callbacks receive.
    void CallGetTime() {
        fake.GetTime({}, [this](const backend::GetTimeResult&) { outcomes.push_back("success"); },
                     [this](const BackendError& e) { outcomes.push_back(e.errorCodeName + ": " + e.errorMessage); });
    }
    // Frames of 1/10 s until `seconds` of the run's clock have passed.
    void RunSeconds(double seconds) { Frames(static_cast<int>(seconds * 10 + 0.5), 0.1); }

    FakeBackendClient fake;
    std::vector<std::string> outcomes;
};

TEST_F(CallTimeLimitTest, ACallWithNoAnswerFailsAsAConnectionErrorAfterThirtySeconds) {
    testing_support::LogCapture log;
    CallGetTime();
    RunSeconds(29.5);
    EXPECT_TRUE(outcomes.empty()) << "still waiting before the limit";

    RunSeconds(1);
    ASSERT_EQ(outcomes, std::vector<std::string>{"ConnectionError: no answer within 30 s"});
    EXPECT_TRUE(log.Contains("Backend call GetTime got no answer within 30 s"));

    // The answer that comes at last is dropped, with a line of its own.
    fake.AnswerNext("GetTime", backend::GetTimeResult{});
    RunSeconds(1);
    EXPECT_EQ(outcomes.size(), 1u) << "exactly one callback runs";
    EXPECT_TRUE(log.Contains("Backend call GetTime answered after its time limit; the answer is dropped"));
    EXPECT_FALSE(log.Contains("answered twice"));
}

TEST_F(CallTimeLimitTest, AnAnswerInTimeIsDeliveredAndNothingFailsLater) {
    testing_support::LogCapture log;
    CallGetTime();
    RunSeconds(20);
    fake.AnswerNext("GetTime", backend::GetTimeResult{});
    RunSeconds(60);
    EXPECT_EQ(outcomes, std::vector<std::string>{"success"});
    EXPECT_FALSE(log.Contains("no answer within"));
}

TEST_F(CallTimeLimitTest, AnAnswerQueuedBeforeTheLimitIsDeliveredAfterIt) {
    // Answered at 29 s, but the answer sits in the queue until after 30 s.
    CallGetTime();
    RunSeconds(29);
    fake.AnswerNext("GetTime", backend::GetTimeResult{}, 30);
    RunSeconds(5);
    EXPECT_EQ(outcomes, std::vector<std::string>{"success"});

    // Queued just before a minute in the background: delivered on return, not failed.
    CallGetTime();
    RunSeconds(10);
    fake.AnswerNext("GetTime", backend::GetTimeResult{});
    engine().SimulateBackground(60);
    RunSeconds(1);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"success", "success"}));
}

TEST_F(CallTimeLimitTest, TheLimitIsOneSetting) {
    CallTimeLimit::SetSeconds(5);
    CallGetTime();
    RunSeconds(4.5);
    EXPECT_TRUE(outcomes.empty());
    RunSeconds(1);
    EXPECT_EQ(outcomes, std::vector<std::string>{"ConnectionError: no answer within 5 s"});
}

TEST_F(CallTimeLimitTest, EveryCallWaitsNoLongerThanTheLimit) {
    // Another call, through its own wrapper: the limit belongs to the client, not to one call.
    fake.ExecuteFunction({.functionName = "F"}, [this](const backend::ExecuteFunctionResult&) { outcomes.push_back("success"); },
                         [this](const BackendError& e) { outcomes.push_back(e.errorCodeName); });
    fake.UpdateUserData({}, [this](const backend::UpdateUserDataResult&) { outcomes.push_back("success"); },
                        [this](const BackendError& e) { outcomes.push_back(e.errorCodeName); });
    RunSeconds(31);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"ConnectionError", "ConnectionError"}));
}

} // namespace
