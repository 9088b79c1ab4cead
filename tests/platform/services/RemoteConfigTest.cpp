/*
 * Follows configuration values through their stages: the server's values are fetched, then
 * activated, and only then returned by GetValue, with defaults showing until that point. Calls
 * return a task at once and finish it on a later step, so each test steps between a call and its
 * checks. Fetch outcomes, delays and dependency status are scripted beforehand. Dependency checks
 * keep static state, which their fixture resets before and after each test.
 */
#include "platform/services/RemoteConfig.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/services/ClientServices.hpp"
#include "tests/support/EngineTest.hpp"

namespace {

class RemoteConfigTest : public testing_support::EngineTest {
protected:
    RemoteConfigTest() { config.ResetForTests(); }
    services::RemoteConfig config;
};

TEST_F(RemoteConfigTest, CallsAnswerOnALaterFrameAndDefaultsShowUntilActivated) {
    // Sets what a later fetch will bring; GetValue does not show it until the fetch and the
    // activation have both finished.
    config.SetServerValues({{"example_key", "server_value"}});
    auto defaults = config.SetDefaultsAsync({{"example_key", "default_value"}});
    EXPECT_FALSE(defaults->IsDone()) << "never inside the call";
    Step();
    ASSERT_TRUE(defaults->IsCompletedSuccessfully());
    EXPECT_EQ(config.GetValue("example_key"), "default_value");

    auto fetch = config.FetchAsync();
    Step();
    ASSERT_TRUE(fetch->IsCompletedSuccessfully());
    EXPECT_EQ(config.GetValue("example_key"), "default_value") << "fetched values wait for activation";

    auto activate = config.ActivateAsync();
    Step();
    ASSERT_TRUE(activate->IsDone());
    EXPECT_TRUE(activate->Result());
    EXPECT_EQ(config.GetValue("example_key"), "server_value");
    EXPECT_EQ(config.GetValue("missing"), "");

    // The task's result tells whether activation changed anything, so false here is not a failure:
    // the task has still completed.
    auto again = config.ActivateAsync();
    Step();
    EXPECT_FALSE(again->Result()) << "nothing changed";
}

TEST_F(RemoteConfigTest, ScriptedFetchOutcomesAreToldApart) {
    struct Case {
        services::FetchOutcome outcome;
        bool success, faulted, canceled;
    };
    const Case cases[] = {
        {services::FetchOutcome::Succeeded, true, false, false},
        {services::FetchOutcome::Faulted, false, true, false},
        {services::FetchOutcome::Canceled, false, false, true},
    };
    for (const Case& c : cases) {
        // Without this reset the "new" activated by the succeeding first case would still be
        // there, and the two failing cases could not show an empty value.
        config.ResetForTests();
        config.SetServerValues({{"k", "new"}});
        config.ScriptFetch(c.outcome);
        auto fetch = config.FetchAsync();
        Step();
        ASSERT_TRUE(fetch->IsDone());
        EXPECT_EQ(fetch->IsCompletedSuccessfully(), c.success);
        EXPECT_EQ(fetch->IsFaulted(), c.faulted);
        EXPECT_EQ(fetch->IsCanceled(), c.canceled);
        auto activate = config.ActivateAsync();
        Step();
        EXPECT_EQ(config.GetValue("k"), c.success ? "new" : "") << "a failed fetch brings nothing";
    }
}

TEST_F(RemoteConfigTest, FetchDelayAndCacheExpiry) {
    config.SetServerValues({{"k", "v1"}});
    // With a delay of 3 the task is still pending after three frames and completes on the step
    // after them.
    config.ScriptFetch(services::FetchOutcome::Succeeded, 3);
    auto fetch = config.FetchAsync();
    Frames(3);
    EXPECT_FALSE(fetch->IsDone());
    Step();
    EXPECT_TRUE(fetch->IsDone());

    // Scripted again without a delay, so that one step is enough for the next fetch.
    config.ScriptFetch(services::FetchOutcome::Succeeded);
    config.SetServerValues({{"k", "v2"}});
    // The cache still holds v1, fetched above but not yet activated. This fetch is answered from
    // it, so the activation below brings v1 live although the server already has v2.
    config.FetchAsync();
    Step();
    config.ActivateAsync();
    Step();
    EXPECT_EQ(config.GetValue("k"), "v1") << "inside the default cache expiry the cached values stay";

    // A zero expiry makes the cached v1 stale at once, which forces the server's v2 to be taken.
    config.FetchAsync(engine::TimeSpan::Zero());
    Step();
    config.ActivateAsync();
    Step();
    EXPECT_EQ(config.GetValue("k"), "v2");
    // The count covers calls, including the one the cache answered.
    EXPECT_EQ(config.FetchCount(), 3);
}

TEST_F(RemoteConfigTest, UpdateListenersByIdGetKeysOrTheError) {
    std::vector<std::string> seen;
    const int first = config.AddConfigUpdateListener([&](const services::ConfigUpdateEventArgs& e) {
        seen.push_back(e.Error ? std::string(services::ToString(*e.Error)) : e.UpdatedKeys.at(0));
    });
    // Declared before the lambda and captured by reference, because the id is known only after the
    // add returns. Delivery waits for a step, so the callback reads the assigned id when it
    // removes itself in the middle of a dispatch.
    int second = 0;
    second = config.AddConfigUpdateListener([&](const services::ConfigUpdateEventArgs&) {
        seen.push_back("second");
        config.RemoveConfigUpdateListener(second);
    });
    config.SetServerValues({{"a", "1"}});
    config.PublishUpdate({"a"});
    EXPECT_TRUE(seen.empty());
    Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "second"}));
    EXPECT_EQ(config.ConfigUpdateListenerCount(), 1u);

    config.PublishUpdateError(services::RemoteConfigError::StreamError);
    Step();
    EXPECT_EQ(seen.back(), "StreamError");

    config.RemoveConfigUpdateListener(first);
    // Removing id 0, which belongs to no listener, has to be harmless. The size of 3 checked below
    // is "a", "second" and "StreamError", with nothing from the last publish.
    config.RemoveConfigUpdateListener(0);
    config.PublishUpdate({"a"});
    Step();
    EXPECT_EQ(seen.size(), 3u);

    // No fetch is made in this test: PublishUpdate alone has made the server's values ready for
    // activation.
    config.ActivateAsync();
    Step();
    EXPECT_EQ(config.GetValue("a"), "1") << "an update brings the server's values to activate";
}

TEST_F(RemoteConfigTest, ResetDropsCallsInFlight) {
    auto fetch = config.FetchAsync();
    // The pending task is abandoned, neither completed nor canceled, so code waiting on it across
    // a reset would not see it finish in this step.
    config.ResetForTests();
    Step();
    EXPECT_FALSE(fetch->IsDone());
}

class ClientServicesTest : public testing_support::EngineTest {
protected:
    ClientServicesTest() { services::ClientServices::ResetForTests(); }
    ~ClientServicesTest() override { services::ClientServices::ResetForTests(); }
};

TEST_F(ClientServicesTest, ReportsAvailableUnlessScripted) {
    auto check = services::ClientServices::CheckAndFixDependenciesAsync();
    EXPECT_FALSE(check->IsDone());
    Step();
    ASSERT_TRUE(check->IsDone());
    EXPECT_EQ(check->Result(), services::DependencyStatus::Available);
    EXPECT_EQ(services::ToString(check->Result()), "Available");

    // Affects checks started after it; the count of 2 below includes the unscripted one.
    services::ClientServices::ScriptDependencyStatus(services::DependencyStatus::UnavailableMissing);
    auto second = services::ClientServices::CheckAndFixDependenciesAsync();
    Step();
    EXPECT_EQ(services::ToString(second->Result()), "UnavailableMissing");
    EXPECT_EQ(services::ClientServices::CheckCount(), 2);
}

} // namespace
