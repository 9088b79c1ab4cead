/*
 * Checks that published push tokens and messages wait for the next frame and then reach their
 * listeners in publish order. Listeners are held by id, and the ids are nonzero and distinct
 * across the two kinds of event.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/services/PushMessaging.hpp"
#include "tests/support/EngineTest.hpp"

namespace {

class PushMessagingTest : public testing_support::EngineTest {};

TEST_F(PushMessagingTest, TokenAndMessageEventsArriveOnTheNextFrame) {
    services::PushMessaging push;
    std::vector<std::string> heard;
    const int tokenId = push.AddTokenReceived([&](const std::string& t) { heard.push_back("token:" + t); });
    const int messageId = push.AddMessageReceived([&](const services::PushMessage& m) { heard.push_back("msg:" + m.data.at("type")); });
    EXPECT_NE(tokenId, 0);
    EXPECT_NE(tokenId, messageId);

    push.PublishToken("tkn");
    push.PublishMessage({"server", {{"type", "promo"}}, "Judul", "Isi"});
    EXPECT_TRUE(heard.empty());
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"token:tkn", "msg:promo"}));

    // Removed before the next publish, so "late" finds no message listener and heard stays at 2
    // entries; the token listener is untouched.
    push.RemoveMessageReceived(messageId);
    push.PublishMessage({"server", {{"type", "late"}}, "", ""});
    Frames(1);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(push.MessageListenerCount(), 0u);
    EXPECT_EQ(push.TokenListenerCount(), 1u);
}

} // namespace
