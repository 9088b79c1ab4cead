/*
 * Logs events into an Analytics object of its own and reads them back by index, by name and as
 * debug text, until a reset empties the list.
 */
#include <gtest/gtest.h>

#include "platform/services/Analytics.hpp"

namespace {

TEST(AnalyticsTest, KeepsEventsWithParameterOrderAndTypes) {
    services::Analytics analytics;
    // The names are not in alphabetical order, so sorted storage would fail the index checks
    // below.
    analytics.LogEvent("b_event", {{"z", "text"}, {"a", int64_t{7}}, {"m", 0.5}});
    analytics.LogEvent("a_event", {});
    analytics.LogEvent("b_event", {{"z", "again"}});
    ASSERT_EQ(analytics.Events().size(), 3u);
    const auto& first = analytics.Events()[0];
    ASSERT_EQ(first.parameters.size(), 3u);
    EXPECT_EQ(first.parameters[0].name, "z");
    EXPECT_EQ(std::get<std::string>(first.parameters[0].value), "text");
    // std::get throws when the variant holds another type, so this checks the stored type as well
    // as the value.
    EXPECT_EQ(std::get<int64_t>(first.parameters[1].value), 7);
    EXPECT_EQ(std::get<double>(first.parameters[2].value), 0.5);
    EXPECT_EQ(first.Find("m"), &first.parameters[2]);
    EXPECT_EQ(first.Find("q"), nullptr);
    EXPECT_EQ(analytics.EventsNamed("b_event").size(), 2u);
    EXPECT_EQ(analytics.DebugLines()[0], "b_event(z=text, a=7, m=0.5)");
    analytics.ResetForTests();
    EXPECT_TRUE(analytics.Events().empty());
}

} // namespace
