/*
 * Keeps one process-wide record of touches, keys and typed text and answers polling queries from
 * it. The feeding calls fill the record before a frame, the queries read it, and EndFrame drops
 * what lasted one frame while held keys and unfinished touches carry over. Mouse queries are
 * derived from the touch with finger id 0. Nothing here locks, so feed and read on one thread.
 */
#include "platform/engine/Input.hpp"

#include <algorithm>

namespace engine {
namespace {
struct InputState {
    std::vector<Touch> touches;
    std::vector<KeyCode> keysDown;
    std::vector<KeyCode> keysHeld;
    std::string typed;
};
InputState& S() {
    static InputState s;
    return s;
}
// Points into the touch list, so the result holds only until SetTouches, EndFrame or ResetForTests
// changes that list.
const Touch* Primary() {
    for (const auto& t : S().touches)
        if (t.fingerId == 0) return &t;
    return nullptr;
}
} // namespace

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int index) {
    const auto& t = S().touches;
    // A bad index yields a default Touch, whose phase is Began, so check touchCount() first.
    return index >= 0 && index < static_cast<int>(t.size()) ? t[static_cast<size_t>(index)] : Touch{};
}
const std::vector<Touch>& Input::touches() { return S().touches; }

bool Input::GetMouseButton(int button) {
    const Touch* t = Primary();
    return button == 0 && t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}
bool Input::GetMouseButtonDown(int button) {
    const Touch* t = Primary();
    return button == 0 && t && t->phase == TouchPhase::Began;
}
bool Input::GetMouseButtonUp(int button) {
    const Touch* t = Primary();
    return button == 0 && t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
}
Vector2 Input::mousePosition() {
    const Touch* t = Primary();
    return t ? t->position : Vector2{};
}

bool Input::GetKeyDown(KeyCode key) {
    const auto& k = S().keysDown;
    return std::find(k.begin(), k.end(), key) != k.end();
}
bool Input::GetKey(KeyCode key) {
    const auto& k = S().keysHeld;
    return std::find(k.begin(), k.end(), key) != k.end();
}
const std::string& Input::inputString() { return S().typed; }

void Input::SetTouches(std::vector<Touch> touches) { S().touches = std::move(touches); }
void Input::PressKey(KeyCode key) { S().keysDown.push_back(key); }
void Input::HoldKey(KeyCode key) {
    // Repeated calls for a held key stop here, so key repeat does not make GetKeyDown true again.
    if (GetKey(key)) return;
    S().keysHeld.push_back(key);
    PressKey(key);
}
// keysDown stays as it is: a key held and released within one frame still reads as down in that
// frame.
void Input::ReleaseKey(KeyCode key) { std::erase(S().keysHeld, key); }
void Input::TypeText(const std::string& text) { S().typed += text; }

void Input::EndFrame() {
    auto& s = S();
    s.keysDown.clear();
    s.typed.clear();
    // Ended touches go; the others stay where they are.
    s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(),
                                   [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }),
                    s.touches.end());
    // Without this, a touch that began this frame would read as a new press in the next one if
    // nothing new were fed.
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

void Input::ResetForTests() { S() = InputState{}; }

} // namespace engine
