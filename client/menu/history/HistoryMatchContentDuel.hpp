#pragma once
// A duel of the match history: the own profile with score and prize, the
// opponent with his score once there is an outcome, the outcome's label and
// the game's background.
#include "client/models/MatchhistoryDetail.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

class ProfileAvatarFrameLoader;
class ProfileAvatarFrameSelfLoader;
namespace ui {
class Image;
}

class HistoryMatchContentDuel : public engine::Component {
public:
    engine::Handle<ProfileAvatarFrameSelfLoader> profileSelf;
    engine::Handle<ProfileAvatarFrameLoader> profileOpponent;
    engine::Handle<engine::Transform> labelStatusParent;  // children named by status
    engine::Handle<ui::Image> panelBackground;

    void SetHistory(const MatchhistoryDetail& history);

private:
    engine::Handle<engine::GameObject> _labelStatus;
};
