#pragma once
// What the end of a match asks of a result screen: once its template has
// loaded, the manager calls ShowUIScore (possibly before the screen's Start).
#include "platform/engine/Component.hpp"

class MatchResultScreen : public engine::Component {
public:
    /// Reads the final score and combo and shows the outcome.
    virtual void ShowUIScore() = 0;
};
