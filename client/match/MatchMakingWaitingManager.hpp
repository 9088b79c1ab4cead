#pragma once
// The waiting screen before a matchmaking or leaderboard match: the game's
// icon and name, the tier's name and prize pool, the player's own profile, a
// sword effect with its clash, and a countdown in real time. Purely local:
// when the countdown ends it starts the match manager's ready-go sequence
// and releases itself. With the starting value 3 the player sees 2, then 1,
// and the match starts 2 s after the screen started.
#include <memory>
#include <string>

#include "platform/content/ContentCatalog.hpp"
#include "platform/content/SpriteRef.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"

class ProfileAvatarFrameSelfLoader;
namespace ui {
class Canvas;
class Image;
class Text;
} // namespace ui

class MatchMakingWaitingManager : public engine::Component {
public:
    std::string refSwordParticle;  ///< template key of the sword effect
    engine::Handle<engine::Transform> swordParent;
    engine::Handle<ui::Image> gameIcon;
    engine::Handle<ui::Text> txtGameName;
    engine::Handle<ui::Text> txtModeName;
    engine::Handle<ui::Text> txtPrizeValue;
    engine::Handle<ProfileAvatarFrameSelfLoader> profileSelf;
    engine::Handle<ui::Text> txtWaitCounter;
    engine::Handle<engine::GameObject> objectDefaultBanner;
    engine::Handle<ui::Canvas> canvas;

    void Awake() override;
    void Start() override;

    int counter() const { return _counter; }
    void SetCounter(int value) { _counter = value; }

private:
    engine::Routine EnumCountdown();
    engine::Routine EnumSwordClip();
    void Finish();

    int _counter = 3;
    content::AssetHandle<content::SpriteRef> _gameIcon;
};
