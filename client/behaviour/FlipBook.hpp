#pragma once
// What the two flip-book components share: the sprite list, the frame delay on
// unscaled time, and where in the list they are. `Picture` is the UI image or
// the world sprite whose sprite key they set.
#include <string>
#include <vector>

#include "client/behaviour/ANIMATION_TYPE.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Time.hpp"

template <class Picture>
class FlipBook : public engine::Component {
public:
    // Set in the scene.
    ANIMATION_TYPE animType = ANIMATION_TYPE::LOOP;
    engine::Handle<Picture> theSprite;
    std::vector<std::string> listSprite;  // sprite keys
    float delay = 0.1f;                   // seconds per frame

    float _crrTime = 0.0f;
    int _crrIdx = 0;
    int _spriteSize = 0;

protected:
    /// Counts the frame's unscaled time down; true, with the clock wound up
    /// to `delay` again, when the next sprite is due.
    bool FrameDue() {
        _crrTime -= engine::Time::unscaledDeltaTime();
        if (_crrTime > 0) return false;
        _crrTime = delay;
        return true;
    }
    /// Puts sprite `index` up; an index outside the list shows none.
    void Show(int index) {
        if (!theSprite) return;
        const bool inList = index >= 0 && index < static_cast<int>(listSprite.size());
        theSprite->sprite = inList ? listSprite[static_cast<size_t>(index)] : std::string();
    }
};
