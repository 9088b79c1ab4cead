#pragma once
// Another player's avatar inside his frame, with his name and score, drawn
// from the public profile the backend sends. Frames and built-in avatars are
// content assets, shared run-wide through DataCenter::avatarFrameHolder; an
// uploaded photo is downloaded by player id and shown as a run-time texture.
// A photo still to fetch survives the widget being hidden: the download
// starts again from the beginning when it is shown again.
#include <string>
#include <string_view>

#include "client/models/PlayerProfileData.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/services/ImageLoader.hpp"
#include "platform/ui/UIObject.hpp"

namespace ui {
class Image;
class RawImage;
class Text;
} // namespace ui

class ProfileAvatarFrameLoader : public engine::Component {
public:
    engine::Handle<ui::RawImage> avatarImageOponent;
    engine::Handle<ui::Image> frameImageOponent;
    engine::Handle<engine::GameObject> defaultAvatar;  // optional, hidden once a profile is set
    engine::Handle<ui::Text> txtName;                   // optional
    engine::Handle<ui::Text> txtScore;                  // optional
    engine::Handle<ui::Text> txtReward;                 // optional; written by the screens that host the widget

    /// Shows the widget with the profile's name (`nameTitle` in front, "Anonim"
    /// for an empty name), the score, the frame and the avatar; the pictures may
    /// follow a moment later. An unreadable avatar field shows frame 0 and avatar 0.
    void SetAvatarAndFrame(const PlayerProfileData& profile, int score, std::string_view nameTitle);
    /// Empties the name and both pictures.
    void ResetProfile();
    /// A photo is still to be fetched.
    bool NeedsDownload() const { return _needDownloadProfile; }

    void OnEnable() override;
    void OnDisable() override;

    /// The photo's address: URL_DOWNLOADPROFILE, the id (made safe for a path) and ".jpg".
    static std::string PhotoUrl(std::string_view playerId);
    /// The widget: frame over avatar, with a name and a score text below.
    static ProfileAvatarFrameLoader* Create(std::string name, engine::Transform* parent, const ui::RectSpec& rect);

private:
    void LoadFrame(int code);
    void LoadAvatar(int code);
    void StartDownload();
    /// Drops the downloads and loads still on the way for the previous profile.
    void ForgetPending();
    engine::Routine EnumDownloadPhoto();

    bool _needDownloadProfile = false;
    int _generation = 0;  // raised by each new profile
    std::string _playfabId;
    engine::RoutineHandle _waitRoutine;
    services::ImageRequest _download;
};
