#pragma once
// The arrow on a horizontal row of cards that hints at more cards to the
// right; it goes once the row is scrolled to its end.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vector2.hpp"

class GameGoldenHandler : public engine::Component {
public:
    engine::Handle<engine::GameObject> objArrow;
    int _contentCount = 0;

    /// With more than two cards the arrow shows.
    void SetContent(int count);
    /// The row's value-changed listener, with its normalised position.
    void OnChangeScroll(engine::Vector2 position);
};
