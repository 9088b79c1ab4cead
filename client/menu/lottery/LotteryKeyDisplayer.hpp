#pragma once
// The lottery-key panel of a match result: how many keys the match earned
// and how many the player now holds against the hold limit, and its
// information button, which opens the key detail over the result screen.
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/ui/UIObject.hpp"

namespace ui {
class Text;
}

class LotteryKeyDisplayer : public engine::Component {
public:
    engine::Handle<ui::Text> txtLotteryKeyGet;
    engine::Handle<ui::Text> txtCurrentLotteryKey;

    /// Adds `keys` to the statistic "lotteryKey" (held within the lottery's
    /// hold limit), shows "+keys" and the keys held, and shows the panel.
    void ShowKeyLotteryInfo(int keys);
    int KeysEarned() const { return _keyGet; }
    /// Creates the key detail ("prfLottery_detailKey") under the result
    /// screen's root with "+keys"; a second tap while it is created does nothing.
    void BtnAction_DetailKeyLottery();

    /// The panel, hidden until ShowKeyLotteryInfo: a key icon, the keys
    /// earned, the keys held and the information button.
    static LotteryKeyDisplayer* Create(std::string name, engine::Transform* parent, const ui::RectSpec& rect);

private:
    int _keyGet = 0;
    bool _flag = false;
};
