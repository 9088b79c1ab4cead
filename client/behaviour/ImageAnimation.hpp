#pragma once
// A flip-book on a UI image: one sprite after another, `delay` seconds of
// unscaled time apart, the first after one delay. ONCE deactivates the object
// in the step that reaches the end of the list, so its last sprite never
// shows; ONCE_KEEP does nothing on a UI image.
#include "client/behaviour/FlipBook.hpp"
#include "platform/ui/Image.hpp"

class ImageAnimation : public FlipBook<ui::Image> {
public:
    void Start() override;
    void Update() override;
};
