#pragma once
// The floating score text ("+7", "-3") at the place points were won or lost,
// pooled by the score keeper: the end of its animation hides it and puts it
// back in the keeper's queue.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

namespace render {
class Animator;
class TextMesh;
} // namespace render

class ScorePopupDisplayer : public engine::Component {
public:
    static const int SUCCESS;  ///< the trigger "success"
    static const int FAIL;     ///< the trigger "fail"

    engine::Handle<engine::Transform> thisTransform;
    engine::Handle<render::Animator> thisAnim;
    engine::Handle<render::TextMesh> txtPointAdd;
    engine::Handle<render::TextMesh> txtPointDec;

    ScorePopupDisplayer();
    void SpawnIncreasePopupScore(int value, float x, float y);
    void SpawnDecreasePopupScore(int value, float x, float y);
    /// Animation event at the end of the rise: hides it and queues it again.
    void DeactiveThis();

    /// The pop-up as games set it as their prefabPopoupScore: hidden, with
    /// its two texts and its rise-and-fade animator.
    static engine::Prefab Template();

private:
    void Spawn(bool gain, int value, float x, float y);
};
