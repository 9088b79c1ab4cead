#pragma once
// One digit cell of a lottery row: the digit (or "?" before it is revealed)
// and the marker of a matched digit.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Text;
}

class LotteryNumberDisplayer : public engine::Component {
public:
    // Set in the template.
    engine::Handle<ui::Text> txtNumber;
    engine::Handle<engine::GameObject> objMatchNumber;

    /// Shows the digit and hides the match marker.
    void SetNumber(int number);
    /// A hidden digit: 0, shown as "?", no marker.
    void InitNumber();
    void SetMatchNumber();

    int number() const { return _number; }
    bool IsMatched() const;

private:
    int _number = 0;
};
