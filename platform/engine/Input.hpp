#pragma once
// Touches and keys of the current frame. The desktop front-end and the test
// harness feed it before the frame runs; what they set for a frame holds for
// exactly that frame.
#include <string>
#include <vector>

#include "platform/engine/Vector2.hpp"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class KeyCode { Escape, Return, Backspace, R, LeftArrow, RightArrow, UpArrow };

struct Touch {
    int fingerId = 0;
    Vector2 position;     // screen pixels, origin bottom-left
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    /// The first touch stands for the mouse as well.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    /// True in the frame the key went down (Escape is the back key).
    static bool GetKeyDown(KeyCode key);
    /// True while the key is held: from the frame it went down until it is released.
    static bool GetKey(KeyCode key);
    /// Text typed this frame, for the focused input field.
    static const std::string& inputString();

    // Feeding (front-end and harness).
    static void SetTouches(std::vector<Touch> touches);
    static void PressKey(KeyCode key);
    /// Holds the key down (it reads as pressed in this frame) until ReleaseKey.
    static void HoldKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    static void TypeText(const std::string& text);
    /// Clears the one-frame state; the engine calls it after each frame.
    static void EndFrame();
    static void ResetForTests();
};

} // namespace engine
