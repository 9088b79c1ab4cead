#pragma once
// The rumble result: the player's rank among all participants.
#include "client/match/MatchResultManager.hpp"

namespace ui {
class Image;
class Text;
} // namespace ui

class MatchResultRumbleManager : public MatchResultManager {
public:
    static constexpr const char* MSG_WAITING = "Menunggu ...";
    static constexpr const char* MSG_FINISHED = "Pertandingan berakhir";

    engine::Handle<engine::GameObject> objRankPanel;
    engine::Handle<ui::Image> imgTrophy;
    engine::Handle<ui::Text> txtParticipant;
    engine::Handle<ui::Text> txtStatusOpponent;

    void SetResultMatch() override;
};
