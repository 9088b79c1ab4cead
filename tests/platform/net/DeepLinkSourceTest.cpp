/*
 * Checks the gate and the hand-over of deep links. A link is first tested against the app's
 * callback address, then queued on the main thread queue, and reaches the subscribers when the
 * next frame drains that queue. The tests play that frame with NextFrame(), so they can look at
 * the state before and after it. Links that are refused or find no subscriber leave a log entry
 * that must not contain the link's text.
 */
#include "platform/net/DeepLinkSource.hpp"

#include <gtest/gtest.h>

#include "platform/engine/MainThreadQueue.hpp"
#include "tests/support/LogCapture.hpp"

using net::DeepLinkSource;

namespace {

class DeepLinkSourceTest : public ::testing::Test {
protected:
    // Deliveries left in the shared queue may still refer to source, so they are cleared before it
    // is destroyed.
    ~DeepLinkSourceTest() override { engine::MainThreadQueue::Main().Clear(); }
    static void NextFrame() { engine::MainThreadQueue::Main().Deliver(); }
    DeepLinkSource source;
};

TEST_F(DeepLinkSourceTest, TakesOnlyLinksToTheAppsCallbackAddress) {
    // The address must be followed by its end, '?' or '#', so "callbackx" fails although the
    // prefix matches, and letter case counts. Control characters are refused. The case with a zero
    // byte passes an explicit length, since a plain literal would stop at the zero and leave the
    // acceptable "...?code=a". In the last case the padding alone has kMaxLinkLength characters,
    // so the prefix takes it over the limit.
    struct Case {
        std::string link;
        bool accepted;
    } cases[] = {
        {"zelto.auth:/oauth2callback", true},
        {"zelto.auth:/oauth2callback?state=s&code=c&scope=openid", true},
        {"zelto.auth:/oauth2callback#frag", true},
        {"zelto.auth:/oauth2callbackx?code=c", false},
        {"zelto.auth:/other?code=c", false},
        {"https://example.com/?code=c", false},
        {"ZELTO.AUTH:/oauth2callback", false},
        {"", false},
        {"zelto.auth:/oauth2callback?code=a\nb", false},
        {std::string("zelto.auth:/oauth2callback?code=a\0b", 36), false},
        {"zelto.auth:/oauth2callback?x=" + std::string(DeepLinkSource::kMaxLinkLength, 'a'), false},
    };
    for (const auto& c : cases) {
        // Cut to 60 characters because the last case is longer than the maximum link and would
        // flood a failure message.
        SCOPED_TRACE(c.link.substr(0, 60));
        EXPECT_EQ(DeepLinkSource::IsAppLink(c.link), c.accepted);
    }
}

TEST_F(DeepLinkSourceTest, DeliversOnALaterFrameToEverySubscriberInOrder) {
    std::vector<std::string> seen;
    source.Subscribe([&](const std::string& link) { seen.push_back("a " + link); });
    source.Subscribe([&](const std::string& link) { seen.push_back("b " + link); });
    ASSERT_TRUE(source.Deliver("zelto.auth:/oauth2callback?code=1"));
    ASSERT_TRUE(source.Deliver("zelto.auth:/oauth2callback?code=2"));
    EXPECT_TRUE(seen.empty()) << "never inside the call";
    NextFrame();
    // The first link goes to both subscribers before the second link goes to either, so order
    // holds across links as well as across subscribers.
    EXPECT_EQ(seen, (std::vector<std::string>{"a zelto.auth:/oauth2callback?code=1", "b zelto.auth:/oauth2callback?code=1",
                                              "a zelto.auth:/oauth2callback?code=2", "b zelto.auth:/oauth2callback?code=2"}));
}

TEST_F(DeepLinkSourceTest, ARefusedLinkIsLoggedWithoutItsText) {
    testing_support::LogCapture log;
    int calls = 0;
    source.Subscribe([&](const std::string&) { ++calls; });
    EXPECT_FALSE(source.Deliver("https://evil.example/?code=SECRET123"));
    NextFrame();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log.Contains("Deep link refused"));
    // The query can carry a sign-in code, so the log may say that a link was refused but not what
    // it said.
    EXPECT_FALSE(log.Contains("SECRET123"));
}

TEST_F(DeepLinkSourceTest, AHandlerRemovedBeforeDeliveryGetsNothing) {
    int first = 0, second = 0;
    // Captured by reference, because the first handler has to exist before the second one has an
    // id. It is filled in before the frame that runs the handlers.
    DeepLinkSource::SubscriptionId idSecond = 0;
    source.Subscribe([&](const std::string&) {
        ++first;
        source.Unsubscribe(idSecond);  // removed by another handler during the same delivery
    });
    idSecond = source.Subscribe([&](const std::string&) { ++second; });
    source.Deliver("zelto.auth:/oauth2callback?code=1");
    NextFrame();
    EXPECT_EQ(first, 1);
    // Both handlers were subscribed when the link was queued. For the second to stay silent, the
    // delivery has to look at the live subscriptions between two calls and not work from a list
    // fixed at the start.
    EXPECT_EQ(second, 0);
    EXPECT_EQ(source.SubscriberCount(), 1u);
}

TEST_F(DeepLinkSourceTest, ALinkWithNobodyToTakeItIsDroppedWithAWarning) {
    testing_support::LogCapture log;
    source.Deliver("zelto.auth:/oauth2callback?code=SECRET123");
    NextFrame();
    EXPECT_TRUE(log.Contains("Deep link dropped"));
    // A valid link is held to the same rule as a refused one: its code stays out of the warning.
    EXPECT_FALSE(log.Contains("SECRET123"));
}

} // namespace
