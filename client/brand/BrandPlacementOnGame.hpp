#pragma once
// The brand placement of a game scene: the sponsor's artwork shown during a
// match. The result screen reports the exposure through SendAnalytic when the
// match ends.
#include "platform/content/SpriteRef.hpp"
#include "platform/engine/Component.hpp"

class BrandPlacementOnGame : public engine::Component {
public:
    /// The secondary sponsor's picture chosen when the placement starts; empty
    /// when there is none. The box-jump billboards show it.
    content::SpriteRef mainSpriteBrand;

    /// The brand exposure of the match that just ended.
    // FIXME: sends nothing yet; the brands feature adds the artwork and its event.
    void SendAnalytic();
};
