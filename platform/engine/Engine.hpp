#pragma once
// The run: every object, the clocks, routines, delayed calls and scenes. One
// engine is current at a time; the static facades (Time, SceneManager, ...)
// read it.
//
// One frame, in this order:
//   1  advance the clocks (game time = real time x timeScale, then capped at
//      maximumDeltaTime; real time uncapped; the time in the background is
//      not a step)
//   2  deliver queued main-thread callbacks (service replies)
//   3  run the starts that are due
//   4  fixed steps of fixedDeltaTime from the game-time accumulator, each:
//      fixed updates, the physics step hook (which dispatches contacts after
//      it), then the routines waiting for the fixed step
//   5  input hook (the UI event system)
//   6  updates
//   7  routines
//   8  delayed calls
//   9  animation hook (animators, animation events)
//  10  late updates
//  11  end-of-frame hook (renderers read the frame here)
//  12  destruction
//  13  a pending scene load
// Every call into script in these steps goes through ScriptGuard: a fault is
// logged and the step goes on with the next call.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Clock.hpp"
#include "platform/engine/RoutineScheduler.hpp"

namespace engine {

class Component;
class GameObject;
class SceneLoadOperation;

enum class FramePhase { Physics, Input, Animation, EndOfFrame };

class Engine {
public:
    /// A virtual clock unless another is given.
    explicit Engine(std::unique_ptr<Clock> clock = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    /// Runs one frame at the clock's present time.
    void RunFrame();
    /// Advances the virtual clock by `seconds` of real time and runs a frame.
    /// With external work in flight (MainThreadQueue) it first waits up to
    /// `seconds` of real time for its results.
    void Step(double seconds);
    void RunFrames(int count, double secondsPerFrame);
    /// Steps until `done` holds or `maxFrames` frames ran; true when it held.
    bool RunUntil(const std::function<bool()>& done, int maxFrames, double secondsPerFrame = 1.0 / 60.0);
    /// Pause, `seconds` of real time with no frames, resume, then one frame.
    void SimulateBackground(double seconds, double secondsPerFrame = 1.0 / 60.0);
    VirtualClock* virtualClock() const;

    // Application state, dispatched to every live component.
    void SetApplicationPause(bool paused);
    void SetApplicationFocus(bool focused);

    // Time.
    int64_t ClockMicros() const { return clock_->NowMicros(); }
    int64_t timeMicros() const { return time_; }
    int64_t unscaledTimeMicros() const { return unscaledTime_; }
    int64_t frameRealMicros() const { return frameReal_; }
    int64_t deltaMicros() const { return inFixedStep_ ? fixedDelta_ : delta_; }
    int64_t unscaledDeltaMicros() const { return unscaledDelta_; }
    int64_t fixedDeltaMicros() const { return fixedDelta_; }
    void SetFixedDeltaMicros(int64_t micros) { fixedDelta_ = micros > 0 ? micros : fixedDelta_; }
    int64_t maximumDeltaMicros() const { return maximumDelta_; }
    void SetMaximumDeltaMicros(int64_t micros) { maximumDelta_ = micros; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    uint64_t frameCount() const { return frameCount_; }
    /// Fixed steps completed since the start of the run.
    uint64_t fixedStepCount() const { return fixedStepCount_; }
    bool inFixedTimeStep() const { return inFixedStep_; }

    RoutineScheduler& routines() { return routines_; }

    /// Calls `fn` in the given step of every frame, in place (a hook may add
    /// or remove hooks while it runs); returns an id for RemoveHook. A hook
    /// that throws is a script fault: logged, and the frame goes on.
    int AddHook(FramePhase phase, std::function<void()> fn);
    void RemoveHook(int id);

    /// Every live object, in creation order.
    const std::vector<GameObject*>& objects() const { return objects_; }

    // Scenes.
    struct SceneEntry {
        std::string name;
        std::function<void()> build;
    };
    void RegisterScene(std::string name, std::function<void()> build);
    bool HasScene(std::string_view name) const;
    /// Replaces the active scene at the end of the frame.
    void RequestSceneLoad(std::string name, std::shared_ptr<SceneLoadOperation> op);
    const std::string& activeSceneName() const { return activeScene_; }
    int activeSceneId() const { return activeSceneId_; }
    int buildingSceneId() const { return buildingSceneId_ ? buildingSceneId_ : activeSceneId_; }
    const std::string& SceneNameOf(int sceneId) const;
    int AddSceneLoadedListener(std::function<void(const std::string&)> fn);
    int AddSceneUnloadedListener(std::function<void(const std::string&)> fn);
    void RemoveSceneListener(int id);

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class ConstructionScope;

    // Objects (used by GameObject, Component and Transform).
    void Register(GameObject* go);
    void RegisterTicks(Component* c);
    void QueueStart(Component* c);
    void QueueDestroy(GameObject* go);
    void QueueDestroy(Component* c);
    void QueueDestroyAfter(GameObject* go, float delaySeconds);
    int RootIndexOf(const GameObject* go) const;
    void SetRootIndex(GameObject* go, int index);
    std::vector<GameObject*> Roots() const;

    // Construction scopes defer Awake and OnEnable until the tree is wired.
    void BeginConstruction();
    void EndConstruction();
    bool IsConstructing() const { return constructionDepth_ > 0; }
    void DeferWake(Component* c);
    void SortForWaking(std::vector<Component*>& batch) const;
    /// Awake (first time), then OnEnable and a queued Start when enabled.
    void Wake(Component* c);

    // Delayed calls.
    void ScheduleInvoke(Component* owner, int methodIndex, float delay, float repeat);
    void CancelInvokes(const Component* owner, int methodIndex);
    void CancelAllInvokes(const Component* owner);
    bool HasInvoke(const Component* owner, int methodIndex) const;
    bool HasAnyInvoke(const Component* owner) const;

    /// Awake, enabled components of active objects, in creation order.
    void ForEachLiveComponent(std::string_view call, const std::function<void(Component&)>& fn);
    void AdvanceClocks();
    void RunStarts();
    void RunFixedSteps();
    void RunTicks(std::vector<Component*>& list, void (Component::*tick)(), const char* call);
    void RunUpdates();
    void RunFixedUpdates();
    void RunLateUpdates();
    void RunInvokes();
    void RunHooks(FramePhase phase);
    void RunDestruction();
    void RunSceneLoad();
    void DestroyNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void UnloadActiveScene();


    std::unique_ptr<Clock> clock_;
    Engine* previous_ = nullptr;

    int64_t lastClock_ = 0;
    int64_t frameReal_ = 0;
    int64_t time_ = 0;
    int64_t unscaledTime_ = 0;
    int64_t delta_ = 0;
    int64_t unscaledDelta_ = 0;
    int64_t fixedDelta_ = 20000;
    int64_t maximumDelta_ = 333333;
    int64_t fixedAccumulator_ = 0;
    float timeScale_ = 1.0f;
    uint64_t frameCount_ = 0;
    uint64_t fixedStepCount_ = 0;
    bool inFixedStep_ = false;
    bool paused_ = false;

    std::vector<GameObject*> objects_; // creation order; owned (deleted by DestroyNow)
    std::vector<Component*> updates_, fixedUpdates_, lateUpdates_;
    std::vector<Component*> pendingStarts_, startBatch_;
    std::vector<Handle<GameObject>> destroyQueue_;
    std::vector<Handle<Component>> componentDestroyQueue_;
    struct DelayedDestroy {
        Handle<GameObject> target;
        int64_t due;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    int constructionDepth_ = 0;
    std::vector<Component*> deferredWakes_;

    struct InvokeEntry {
        Handle<Component> owner;
        int method;
        int64_t due;
        int64_t repeat; // < 0: once
        uint64_t scheduledFrame;
        bool cancelled;
    };
    std::vector<InvokeEntry> invokes_;

    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> fn;
        bool removed;
    };
    std::deque<Hook> hooks_; // elements stay put while hooks are added
    int runningHooks_ = 0; // a hook may remove itself: erase only when none runs
    int nextHookId_ = 1;

    RoutineScheduler routines_;

    std::vector<SceneEntry> scenes_;
    std::string activeScene_;
    int activeSceneId_ = 1;
    int buildingSceneId_ = 0;
    int nextSceneId_ = 2;
    std::vector<std::pair<int, std::string>> sceneNames_;
    struct PendingLoad {
        std::string name;
        std::shared_ptr<SceneLoadOperation> op;
        uint64_t requestFrame = 0;
    };
    std::vector<PendingLoad> pendingLoads_;
    struct SceneListener {
        int id;
        bool loaded;
        std::function<void(const std::string&)> fn;
    };
    std::vector<SceneListener> sceneListeners_;
    int nextListenerId_ = 1;
};

/// Defers Awake and OnEnable of everything created while it is alive to its
/// end, so that a template can wire references before its components wake.
class ConstructionScope {
public:
    ConstructionScope();
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
};

} // namespace engine
