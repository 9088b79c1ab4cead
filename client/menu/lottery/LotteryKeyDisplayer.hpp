#pragma once
// The lottery-key panel of a match result: how many keys the match earned
// and how many the player now holds against the hold limit.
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

    /// The panel, hidden until ShowKeyLotteryInfo: a key icon, the keys earned and the keys held.
    static LotteryKeyDisplayer* Create(std::string name, engine::Transform* parent, const ui::RectSpec& rect);

private:
    int _keyGet = 0;
};
