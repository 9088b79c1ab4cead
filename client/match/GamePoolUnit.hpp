#pragma once
// An effect object (dust, a burst, a praise text) kept in the run-wide pool
// DataCenter::gamePoolObject, one queue per pool id: shown at a point and
// returned to the end of its queue after `duration` seconds of game time.
// Pool keepers create one unit per effect at scene start (InitialPool) and,
// when TakeFromPool answers none, create one more.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

class GamePoolUnit : public engine::Component {
public:
    float duration = 1.0f;  ///< seconds shown, game time
    engine::Handle<engine::GameObject> thisGameobject;
    engine::Handle<engine::Transform> thisTransform;
    int IndexPool = 0;

    GamePoolUnit();
    /// A switched-off effect object `name` under `parent` carrying a unit shown for `seconds`;
    /// the caller adds its visual and joins it to a pool.
    static GamePoolUnit* Create(const char* name, engine::Transform* parent, float seconds);
    /// Joins the queue of `id` (created when missing).
    void InitialPool(int id);
    /// Shows the unit at (x, y, 0) for `duration`.
    void SpawnObject(float x, float y);
    /// Back into its queue, hidden.
    void DeactiveThis();

    /// The unit that has waited longest in the queue of `id`, taken out of it;
    /// null when none is queued. Units destroyed meanwhile are dropped.
    static GamePoolUnit* TakeFromPool(int id);
};
