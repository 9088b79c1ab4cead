#include <gtest/gtest.h>

#include "client/menu/lottery/LotteryKeyDisplayer.hpp"
#include "client/models/CHANGE_TYPE.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Text.hpp"
#include "tests/client/menu/MenuFixture.hpp"

namespace {

class LotteryKeyDisplayerTest : public menu_test::MenuFixture {};

TEST_F(LotteryKeyDisplayerTest, KeysAreAddedWithinTheHoldLimitAndThePanelShows) {
    DataCenter::lotteryData.holdLimit = 1000;
    struct Case {
        int held;
        int earned;
        int after;
        const char* shownHeld;
    };
    for (const Case& c : {Case{998, 0, 998, "998/1.000"}, Case{10, 3, 13, "13/1.000"}, Case{998, 5, 1000, "1.000/1.000"}}) {
        DataCenter::playerInfo.UpdateStatisticData("lotteryKey", c.held, CHANGE_TYPE::SET);
        LotteryKeyDisplayer* keys = LotteryKeyDisplayer::Create("LotteryKey", canvas_->transform(), {});
        EXPECT_FALSE(keys->gameObject()->activeSelf());
        keys->ShowKeyLotteryInfo(c.earned);
        EXPECT_TRUE(keys->gameObject()->activeSelf());
        EXPECT_EQ(DataCenter::playerInfo.GetStatisticData("lotteryKey"), c.after);
        EXPECT_EQ(keys->txtLotteryKeyGet->text, "+" + std::to_string(c.earned));
        EXPECT_EQ(keys->txtCurrentLotteryKey->text, c.shownHeld);
        EXPECT_EQ(keys->KeysEarned(), c.earned);
        engine::GameObject::Destroy(keys->gameObject());
    }
}

} // namespace
