/*
 * Exercises a JSON tree addressed by slash-separated paths, with listeners that get the value at
 * their own path on a later frame. Database instances are looked up statically by address and
 * would outlive a test, so the fixture resets them on both sides. The tests follow writes below,
 * at and above a listened path, refused text, deletion, and errors that detach listeners.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/services/RealtimeDatabase.hpp"
#include "tests/support/EngineTest.hpp"

namespace {

using services::RealtimeDatabase;
using services::ValueChangedEventArgs;

class RealtimeDatabaseTest : public testing_support::EngineTest {
protected:
    RealtimeDatabaseTest() { RealtimeDatabase::ResetAllForTests(); }
    ~RealtimeDatabaseTest() override { RealtimeDatabase::ResetAllForTests(); }
};

TEST_F(RealtimeDatabaseTest, InstancesByAddressAndReferences) {
    auto& byDefault = RealtimeDatabase::DefaultInstance();
    EXPECT_EQ(&RealtimeDatabase::GetInstance(""), &byDefault);
    auto& other = RealtimeDatabase::GetInstance("https://other.example.test");
    EXPECT_NE(&other, &byDefault);
    EXPECT_EQ(other.Url(), "https://other.example.test");
    EXPECT_TRUE(other.IsPersistenceEnabled());
    other.SetPersistenceEnabled(false);
    EXPECT_FALSE(other.IsPersistenceEnabled());

    auto root = byDefault.RootReference();
    EXPECT_EQ(root.Path(), "");
    // Empty path segments are dropped: "/L1//P1/" adds just L1 and P1, giving "matchResult/L1/P1",
    // and Key() is the last segment.
    auto leaf = root.Child("matchResult").Child("/L1//P1/");
    EXPECT_EQ(leaf.Path(), "matchResult/L1/P1");
    EXPECT_EQ(leaf.Key(), "P1");
    EXPECT_EQ(leaf.Database(), &byDefault);
    EXPECT_FALSE(services::DatabaseReference().IsValid());
}

TEST_F(RealtimeDatabaseTest, ListenersHearTheValueThenEveryRelatedWrite) {
    auto& db = RealtimeDatabase::DefaultInstance();
    std::vector<std::optional<std::string>> heard;
    auto ref = db.RootReference().Child("matchResult/L1");
    // Adding a listener queues one first call with the current value, which is an empty optional
    // here because nothing has been written at that path yet.
    const int id = ref.AddValueChanged([&](const ValueChangedEventArgs& e) {
        EXPECT_FALSE(e.databaseError);
        heard.push_back(e.rawJsonValue);
    });
    EXPECT_TRUE(heard.empty()) << "delivered inside the call";
    Frames(1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FALSE(heard[0]);

    // The write lands one level below the listener, which still receives the whole value at its
    // own path, so the score arrives wrapped in "P1".
    EXPECT_TRUE(db.SetRawJsonValue("matchResult/L1/P1", R"({"score":10})"));
    EXPECT_TRUE(db.SetRawJsonValue("other/x", "1"));  // unrelated: not heard
    Frames(1);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1], std::optional<std::string>(R"({"P1":{"score":10}})"));

    EXPECT_FALSE(db.SetRawJsonValue("matchResult", "{not json"));
    // The brackets balance, so it is the depth of 50000 that gets this text refused.
    EXPECT_FALSE(db.SetRawJsonValue("matchResult", std::string(50000, '[') + std::string(50000, ']')))
        << "nesting that would exhaust the stack is refused as malformed text is";
    // A write above the listener replaces the whole subtree: P1 is gone and the listener sees only
    // "done". The size of 3 also shows that the two refused writes notified nobody.
    EXPECT_TRUE(db.SetRawJsonValue("matchResult", R"({"L1":{"done":true}})"));
    Frames(1);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[2], std::optional<std::string>(R"({"done":true})"));

    ref.RemoveValueChanged(id);
    // Writing null deletes the node. L1 was the only child of matchResult, so that goes too, while
    // other/x keeps its value.
    db.SetRawJsonValue("matchResult/L1", "null");
    Frames(2);
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_FALSE(db.GetRawJsonValue("matchResult/L1"));
    EXPECT_FALSE(db.GetRawJsonValue("matchResult")) << "an emptied parent goes with its last child";
    EXPECT_EQ(db.GetRawJsonValue("other/x"), std::optional<std::string>("1"));
}

TEST_F(RealtimeDatabaseTest, ErrorDetachesTheListenersBelowThePath) {
    auto& db = RealtimeDatabase::DefaultInstance();
    std::optional<services::DatabaseError> error;
    int above = 0;
    db.RootReference().Child("a/b").AddValueChanged([&](const ValueChangedEventArgs& e) {
        if (e.databaseError) error = e.databaseError;
    });
    // An error would add 100, so a final value of 1 means this root listener had its first value
    // and no error. It sits above "a" and stays attached, which leaves one listener in the count.
    db.RootReference().AddValueChanged([&](const ValueChangedEventArgs& e) { above += e.databaseError ? 100 : 1; });
    // Delivers both first values before the failure, so that the next frame carries nothing but
    // the error.
    Frames(1);
    db.FailListeners("a", {-3, "Permission denied"});
    Frames(1);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, "Permission denied");
    EXPECT_EQ(above, 1);
    EXPECT_EQ(db.ListenerCount(), 1u);
}

} // namespace
