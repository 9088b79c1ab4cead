#pragma once
// Text placed in the world (the pop-up gains, the fuse counter of a bomb),
// drawn by the desktop front-end centred on the object's position. The text is
// kept verbatim.
#include <string>
#include <vector>

#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"

namespace engine {
class Engine;
}

namespace render {

class TextMesh final : public engine::Component {
public:
    TextMesh();
    ~TextMesh() override;

    std::string text;
    /// Height of a line in world units at scale 1.
    float fontSize = 1.0f;
    engine::Color color = engine::Color::white();
    int sortingOrder = 0;

    /// The active, enabled world texts of the current engine, in creation order.
    static std::vector<TextMesh*> Active();

private:
    engine::Engine* owner_ = nullptr;
};

} // namespace render
