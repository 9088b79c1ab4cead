#pragma once
// A building's upgrade button: repairs a damaged building (all its lost
// levels at once), else upgrades it one level, refused on the client while
// any building is damaged or bricks are short; one build animation at a time.
#include <string>

#include "platform/audio/AudioClip.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"

namespace render {
class SpriteRenderer;
}
namespace ui {
class Button;
class Image;
} // namespace ui
class IslandManager;

class IslandButtonScript : public engine::Component {
public:
    static constexpr float kBuildSeconds = 4.5f;

    engine::Handle<IslandManager> islandManager;
    engine::Handle<engine::GameObject> buildAnim, fireAnim;
    engine::Handle<ui::Button> exitButton, redeemButton, button;
    engine::Handle<ui::Image> buttonImage;
    engine::Handle<render::SpriteRenderer> buildingImage;
    std::string _buildingID;

    void MainButtonFunction();

private:
    void StartBuildLook();
    engine::Routine EnumBuildAnimation();
};
