#pragma once
// One challenge row: the other player with who challenged whom, the game,
// the prize, the end time and the actions of its state (accept or refuse a
// received challenge, play an accepted one through its battle panel).
#include "client/models/MatchChallenge.hpp"
#include "platform/content/ResourceLocation.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

class EventPropertyChallengeDisplayer;
class ProfileAvatarFrameLoader;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui

class FriendChallengeUnit : public engine::Component {
public:
    /// The battle panel's template key.
    std::string refBattleChallenge;
    engine::Handle<ProfileAvatarFrameLoader> profileFriend;
    engine::Handle<ui::Image> iconGame;
    engine::Handle<ui::Text> txtGameName, txtStatus, txtTimer, txtPrizeValue;
    engine::Handle<engine::GameObject> objNavConfirm, objNavBattle;
    engine::Handle<ui::Button> btnPlayBattle;

    void Start() override { _flag = true; }
    void SetAttributChallenge(const MatchChallenge& challenge);
    /// Shows the actions of the challenge's status.
    void RefreshChallenge();
    void BtnAction_AcceptChallenge();
    void BtnAction_DenyChallenge();
    void BtnAction_BeginChallenge();

    const MatchChallenge& Challenge() const { return _challenge; }
    EventPropertyChallengeDisplayer* BattlePanel() const;

private:
    void LoadIcon();
    void Answer(bool accept);

    MatchChallenge _challenge;
    bool _flag = true;  // no request in flight
    engine::Handle<EventPropertyChallengeDisplayer> _battlePanel;
};
