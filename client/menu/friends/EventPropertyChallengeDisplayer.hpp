#pragma once
// The challenge variant of the prize-tier pop-up. In the invite panel it
// sends the challenge for the shown tier to the friend being invited; as the
// battle panel of a challenge row it plays the challenge: the ticket check of
// the base, then a gameplay token of mode "challenge" naming the lobby, and
// the game scene.
#include <string>

#include "client/menu/event/EventPropertyDisplayer.hpp"

class EventPropertyChallengeDisplayer : public EventPropertyDisplayer {
public:
    /// Shows the challenge's tier and makes it the match to play.
    void SetupBattleChallenge(const std::string& titleId, const std::string& propertyId, const std::string& lobbyId,
                              const std::string& gameName, const std::string& opponentId);
    void BtnAction_ChallengeFriend();
    void PlayEvent() override;

    const std::string& LobbyId() const { return _lobbyId; }

private:
    void PF_SendChallenge();

    std::string _lobbyId;
    std::string _playfabOpponentId;
};
