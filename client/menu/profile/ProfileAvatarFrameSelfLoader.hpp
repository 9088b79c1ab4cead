#pragma once
// The signed-in player's own profile widget: frame, avatar and name from the
// records in memory (the menu header prepared the assets and the photo), and
// a score when the widget has a score text. Rank and reward texts are written
// by the screens that host the widget.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Image;
class RawImage;
class Text;
} // namespace ui

class ProfileAvatarFrameSelfLoader : public engine::Component {
public:
    engine::Handle<ui::RawImage> selfAvatarImage;
    engine::Handle<ui::Image> selfFrameImage;
    engine::Handle<ui::Text> txtSelfScore;  ///< optional
    engine::Handle<ui::Text> txtSelfName;
    engine::Handle<ui::Text> txtReward;
    engine::Handle<ui::Text> txtRank;

    /// Shows the own frame, avatar and name, and `score` as "#,##0".
    void SetAttribut(int score);
};
