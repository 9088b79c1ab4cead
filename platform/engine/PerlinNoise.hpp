#pragma once
// Smooth 2D gradient noise for effects that wander (camera shakes), and the
// flat-ended ease curve they blend with. Deterministic: the same point gives
// the same value in every run.

namespace engine {

class PerlinNoise {
public:
    /// Noise at (x, y), from 0 to 1; 0.5 at every whole-number point.
    static float Sample(float x, float y);
    /// The ease-in-out curve from (0, 0) to (1, 1) with flat ends:
    /// 3t² − 2t³ on 0..1, 0 before and 1 beyond.
    static float EaseInOut(float t);
};

} // namespace engine
