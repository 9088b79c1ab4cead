/*
 * Exercises the lottery key panel on a menu canvas. One test sets the held keys, lets the panel
 * add the earned ones and compares the stored count with the labels. The other follows the
 * information button to the detail canvas, which is created later and must appear once however
 * often it is tapped. Both set the hold limit in the shared DataCenter before the panel is created
 * and shown.
 */
#include <gtest/gtest.h>

#include "client/behaviour/TextUIValueInitializer.hpp"
#include "client/menu/lottery/LotteryKeyDisplayer.hpp"
#include "client/menu/lottery/LotteryTemplates.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/ui/EventSystem.hpp"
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
    // The last case passes the limit: 998 + 5 = 1003 is stored as 1000, while the label for the
    // gain still reads "+5". The dot in "1.000" groups thousands.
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

TEST_F(LotteryKeyDisplayerTest, TheInformationButtonShowsTheKeysEarnedOnceOverTheResultScreen) {
    RegisterLotteryTemplates(content::TemplateCatalog::Main());
    DataCenter::lotteryData.holdLimit = 30;
    LotteryKeyDisplayer* keys = LotteryKeyDisplayer::Create("LotteryKey", canvas_->transform(), {});
    keys->ShowKeyLotteryInfo(3);
    engine::GameObject* info = canvas_->transform()->Find("LotteryKey/BtnDetailKey")->gameObject();
    // Taken as a base, since earlier steps may already have counted clicks.
    const int clicks = Clicks();
    ASSERT_TRUE(ui::EventSystem::Click(info));
    ASSERT_TRUE(ui::EventSystem::Click(info)) << "a second tap while it is created";
    EXPECT_EQ(Clicks(), clicks + 2);
    ASSERT_TRUE(RunUntil([&] { return canvas_->transform()->Find("LotteryDetailKey") != nullptr; }, 30));
    Frames(3);
    int details = 0;
    // Find yields a single match, so a duplicate shows up only by counting the children of that
    // name.
    for (int i = 0; i < canvas_->transform()->childCount(); ++i)
        details += canvas_->transform()->GetChild(i)->gameObject()->name == "LotteryDetailKey";
    EXPECT_EQ(details, 1);
    auto* value = canvas_->transform()->Find("LotteryDetailKey")->gameObject()->GetComponent<TextUIValueInitializer>();
    ASSERT_TRUE(value);
    EXPECT_EQ(value->txtValue->text, "+3");
}

} // namespace
