/*
 * Sends each SDL event down one of three paths: pointer events are converted and queued in
 * touches_, keys and text go straight to engine::Input, and window, quit and drop events call the
 * functions in signals_. Queued pointer events become touches only when TakeFrameTouches is
 * called, while the other two paths take effect inside Handle. Positions are converted with the
 * mapping held when the event arrives, so SetMapping has to run before events that follow a change
 * of window size.
 */
#include "platform/desktop/SdlEventRouter.hpp"

#include <optional>

#include <SDL.h>

#include "platform/engine/Input.hpp"

namespace desktop {
namespace {

// The keys a game reads while held (the flying-bird prototype's R and arrows).
std::optional<engine::KeyCode> HeldKey(SDL_Keycode sym) {
    switch (sym) {
    case SDLK_r: return engine::KeyCode::R;
    case SDLK_LEFT: return engine::KeyCode::LeftArrow;
    case SDLK_RIGHT: return engine::KeyCode::RightArrow;
    case SDLK_UP: return engine::KeyCode::UpArrow;
    default: return std::nullopt;
    }
}

} // namespace

// The device id is part of the key because two touch devices may use the same finger id. Only a
// finger-down passes allocate, so a motion or release of an unknown finger gets -1 and Handle
// drops it.
int SdlEventRouter::FingerSlot(int64_t touchId, int64_t fingerId, bool allocate) {
    const auto key = std::make_pair(touchId, fingerId);
    if (auto it = fingers_.find(key); it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    // The smallest free id above the mouse's 0, as a phone numbers its fingers.
    int id = 1;
    // The map is ordered by SDL's ids, not by slot, so the scan starts again after each hit. With
    // slots 2 and 1 in map order, the first pass raises id to 2, the second to 3, and the third
    // finds it free.
    for (bool taken = true; taken; ) {
        taken = false;
        for (const auto& [k, v] : fingers_)
            if (v == id) {
                taken = true;
                ++id;
                break;
            }
    }
    fingers_[key] = id;
    return id;
}

void SdlEventRouter::Handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Mouse events that SDL makes up from touches would count the finger twice.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
        touches_.Push({e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up, 0,
                       WindowToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
        return;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK)) return;
        touches_.Push({PointerEvent::Kind::Move, 0,
                       WindowToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
        return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const bool down = e.type == SDL_FINGERDOWN;
        const int id = FingerSlot(e.tfinger.touchId, e.tfinger.fingerId, down);
        if (id < 0) return;
        // Finger positions come normalised to the window.
        const PixelSize w = mapping_.window();
        // At x = 0.5 in a window 400 wide this gives window x 200, which the mapping then turns
        // into screen pixels.
        const engine::Vector2 pos = WindowToScreen(e.tfinger.x * w.width, e.tfinger.y * w.height);
        PointerEvent::Kind kind = PointerEvent::Kind::Move;
        if (down) kind = PointerEvent::Kind::Down;
        if (e.type == SDL_FINGERUP) {
            kind = PointerEvent::Kind::Up;
            // The slot is free again at once, though id still holds it for the Up pushed below. If
            // a new finger takes the same number, TouchTracker holds its Down back until the Ended
            // frame has been shown.
            fingers_.erase({e.tfinger.touchId, e.tfinger.fingerId});
        }
        touches_.Push({kind, id, pos});
        return;
    }
    case SDL_KEYDOWN:
        switch (e.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            if (!e.key.repeat) engine::Input::PressKey(engine::KeyCode::Escape);
            return;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (!e.key.repeat) engine::Input::PressKey(engine::KeyCode::Return);
            return;
        case SDLK_BACKSPACE: // held down, it keeps deleting
            engine::Input::PressKey(engine::KeyCode::Backspace);
            return;
        default:
            if (const auto key = HeldKey(e.key.keysym.sym); key && !e.key.repeat) engine::Input::HoldKey(*key);
            return;
        }
    case SDL_KEYUP:
        if (const auto key = HeldKey(e.key.keysym.sym)) engine::Input::ReleaseKey(*key);
        return;
    case SDL_TEXTINPUT:
        // SDL sends typed characters here as UTF-8, apart from the key events, which is why
        // letters need no case under SDL_KEYDOWN.
        engine::Input::TypeText(e.text.text);
        return;
    case SDL_QUIT:
        // Calling an empty std::function throws, so each signal is tested before use.
        if (signals_.close) signals_.close();
        return;
    case SDL_DROPFILE:
        if (e.drop.file) {
            const std::string path(e.drop.file);
            // SDL hands ownership of the name to the receiver, so it is copied first and freed
            // even when no dropFile is set.
            SDL_free(e.drop.file);
            if (signals_.dropFile) signals_.dropFile(path);
        }
        return;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            if (signals_.close) signals_.close();
            return;
        case SDL_WINDOWEVENT_MINIMIZED:
            // The flag makes pause(true) and pause(false) alternate: a repeated minimise is
            // ignored, and so is the SHOWN event of a window that was not minimised.
            if (minimised_) return;
            minimised_ = true;
            touches_.CancelAll();
            if (signals_.pause) signals_.pause(true);
            return;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            if (!minimised_) return;
            minimised_ = false;
            if (signals_.pause) signals_.pause(false);
            return;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (signals_.focus) signals_.focus(true);
            return;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // A button held while the window loses focus never sees its release.
            touches_.CancelAll();
            if (signals_.focus) signals_.focus(false);
            return;
        default: return;
        }
    default: return;
    }
}

} // namespace desktop
