#pragma once
// A texture drawn as is (a downloaded profile photo), named by its key.
#include <string>

#include "platform/engine/Rect.hpp"
#include "platform/ui/Graphic.hpp"

namespace ui {

class RawImage final : public Graphic {
public:
    /// The texture key; the desktop resolves it.
    std::string texture;
    /// The part of the texture shown, 0 to 1 on each axis.
    engine::Rect uvRect{0, 0, 1, 1};
};

} // namespace ui
