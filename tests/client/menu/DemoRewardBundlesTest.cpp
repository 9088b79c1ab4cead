// The demo reward bundles the client shows are the rewards the local backend
// grants for the same keys, so that what a pop-up promises is what is paid.
#include <gtest/gtest.h>

#include "client/menu/quest/DemoRewardBundles.hpp"
#include "tests/support/client/ClientTest.hpp"

#include <nlohmann/json.hpp>

namespace {

class DemoRewardBundlesTest : public testing_support::ClientTest {};

TEST_F(DemoRewardBundlesTest, EveryBundleMatchesTheServersRewardList) {
    ASSERT_TRUE(Boot());
    for (const auto& [key, bundle] : DemoRewardBundles()) {
        const backend::CatalogItem* item = localBackend()->Content().FindItem(std::string("miscItem"), key);
        ASSERT_TRUE(item) << key;
        const Json server = Json::parse(item->customData, nullptr, false);
        ASSERT_TRUE(server.is_object() && server.contains("rewardContent")) << key;
        const Json& rewards = server["rewardContent"];
        ASSERT_EQ(rewards.size(), bundle.rewardContent.size()) << key;
        for (size_t i = 0; i < rewards.size(); ++i) {
            EXPECT_EQ(rewards[i]["itemID"], bundle.rewardContent[i].itemID) << key;
            EXPECT_EQ(rewards[i]["itemAmount"], bundle.rewardContent[i].itemAmount) << key;
            EXPECT_EQ(rewards[i]["rewardType"], static_cast<int>(bundle.rewardContent[i].rewardType)) << key;
        }
    }
}

} // namespace
