#pragma once
// The period and total prize texts of the leaderboard area, from title data.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Text;
}

class HistoryLeaderboardInfo : public engine::Component {
public:
    engine::Handle<ui::Text> txtPeriode, txtTotalMC;

    void Start() override;
};
