#pragma once
// What a tappable in-game object (a hazard, a star bubble) does when a tap
// hits it.
class IDisableOnTouch {
public:
    virtual ~IDisableOnTouch() = default;
    virtual void DisableOnTap() = 0;
};
