#pragma once
// One frame-by-frame sprite animation: the frames in the order they show and
// the seconds each one stays. A user shows frame 0, counts its own clock
// (game or real time, its choice) and, each time the count reaches `speed`,
// restarts the count, shows the current frame and steps the index on modulo
// the frame count.
#include <vector>

#include "platform/content/SpriteRef.hpp"

struct SpriteArray {
    /// The frames, in order.
    std::vector<content::SpriteRef> Array;
    /// Seconds each frame is shown.
    float speed = 0.0f;

    SpriteArray() = default;
    /// An animation of `frames`; the speed is left at 0 for the content to set.
    explicit SpriteArray(std::vector<content::SpriteRef> frames);

    int FrameCount() const { return static_cast<int>(Array.size()); }
    /// Frame `index` modulo the frame count (negative indices count back from
    /// the end); an empty reference when there are no frames.
    const content::SpriteRef& Frame(int index) const;
};
