/*
 * Checks coroutine routines hosted by components: when they take their first step, which clock
 * ends a wait, and what stops them. The tests start a routine on a component, advance frames by
 * hand and then read a log, a counter or the returned handle. The first step runs inside
 * StartCoroutine and later ones run during frames. A large part is about lifetime: what a wait
 * captures must stay alive as long as the wait and be released exactly once, whether the wait ends
 * or the routine is stopped.
 */
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/AsyncOperation.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"
#include "tests/support/EngineTest.hpp"

using engine::GameObject;
using engine::Routine;

namespace {

class Host : public engine::Component {
public:
    std::vector<std::string> log;
    int frames = 0;
    void Update() override { ++frames; }

    // Passes through three kinds of wait in turn, so one run shows that each ends on its own
    // clock: frames, game time, real time.
    Routine Steps() {
        log.push_back("begin");
        co_await engine::NextFrame();
        log.push_back("frame");
        co_await engine::WaitForSeconds(1.0f);
        log.push_back("game 1s");
        co_await engine::WaitForSecondsRealtime(0.5f);
        log.push_back("real 0.5s");
    }
    // Has no end of its own and runs until it is stopped. ticks is written on every wake-up, so it
    // must outlive the routine.
    Routine Ticker(float seconds, int* ticks) {
        engine::WaitForSecondsRealtime wait(seconds); // kept and awaited again
        while (true) {
            co_await wait;
            ++*ticks;
        }
    }
    Routine Child() {
        log.push_back("child begin");
        co_await engine::WaitForSeconds(0.25f);
        log.push_back("child end");
    }
    Routine Parent() {
        log.push_back("parent begin");
        // Awaiting a routine runs it as a child, and the parent goes on when the child has ended.
        co_await Child();
        log.push_back("parent after child");
    }
    // Never waits, so it is finished within its first step.
    Routine Immediate() {
        log.push_back("immediate");
        co_return;
    }
    Routine AwaitImmediate() {
        co_await Immediate();
        log.push_back("after immediate");
    }
    Routine Until(const bool* flag) {
        // Reads the flag through the pointer at each check, so a later change is noticed. The
        // capture is a plain pointer, which allows the lambda to be written inside the co_await
        // expression.
        co_await engine::WaitUntil([flag] { return *flag; });
        log.push_back("until");
    }
    Routine Async(std::shared_ptr<engine::AsyncOperation> op) {
        co_await engine::WaitForAsync(op);
        // The wait ends on failure as well as success, so the outcome has to be read from the
        // status afterwards.
        log.push_back(op->Status() == engine::AsyncStatus::Succeeded ? "async ok" : "async failed");
    }
};

class RoutineTest : public testing_support::EngineTest {
protected:
    Host* NewHost() { return GameObject::Create("Host")->AddComponent<Host>(); }
};

TEST_F(RoutineTest, FirstStepRunsInsideTheStartCallAndWaitsEndOnTheirClocks) {
    Host* host = NewHost();
    auto handle = host->StartCoroutine(host->Steps());
    // Already logged with no Step taken: the routine runs up to its first wait inside
    // StartCoroutine.
    EXPECT_EQ(host->log, (std::vector<std::string>{"begin"}));
    EXPECT_TRUE(handle.IsRunning());
    // Ends the one-frame wait. The one-second wait begins here, so this frame's 0.25 s does not
    // count towards it.
    Step(0.25);
    EXPECT_EQ(host->log.back(), "frame");
    // 1 s of game time at 0.25 s per frame: exactly four frames.
    Frames(3, 0.25);
    EXPECT_EQ(host->log.back(), "frame");
    Step(0.25);
    EXPECT_EQ(host->log.back(), "game 1s");
    // The half second of real time needs two frames of 0.25 s, so nothing is logged after this
    // one.
    Step(0.25);
    EXPECT_EQ(host->log.back(), "game 1s");
    Step(0.25);
    EXPECT_EQ(host->log.back(), "real 0.5s");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, GameTimeStallsAtTimeScaleZeroRealTimeDoesNot) {
    Host* host = NewHost();
    int realTicks = 0;
    host->StartCoroutine(host->Ticker(1.0f, &realTicks));
    auto game = host->StartCoroutine(host->Child());
    // Both routines are already waiting when game time stops, so the scale acts on waits in
    // progress.
    engine().SetTimeScale(0);
    Frames(120, 1.0 / 60.0); // two real seconds
    EXPECT_EQ(realTicks, 2);
    EXPECT_TRUE(game.IsRunning());
    EXPECT_EQ(engine::Time::deltaTime(), 0.0f);
    EXPECT_GT(host->frames, 0) << "updates still run at time scale 0";
    engine().SetTimeScale(1);
    // The child needs 0.25 s, which is 15 frames of 1/60 s. One more leaves room for rounding.
    Frames(16, 1.0 / 60.0);
    EXPECT_FALSE(game.IsRunning());
}

TEST_F(RoutineTest, KeptWaitRestartsOnEachAwaitAndABackgroundSpellCountsOnce) {
    Host* host = NewHost();
    int ticks = 0;
    host->StartCoroutine(host->Ticker(1.0f, &ticks));
    Frames(60, 1.0 / 60.0);
    EXPECT_EQ(ticks, 1);
    // Ten seconds pass for a wait of one second. The wait restarts when the routine awaits it
    // again, so the remaining nine seconds are not made up for.
    engine().SimulateBackground(10.0);
    EXPECT_EQ(ticks, 2) << "one wake-up after the spell, not ten";
    EXPECT_NEAR(engine::Time::unscaledDeltaTime(), 1.0 / 60.0, 1e-6) << "the gap is not a frame step";
}

TEST_F(RoutineTest, ChildRoutinesRunToTheirEndAndHandBackAtOnce) {
    Host* host = NewHost();
    host->StartCoroutine(host->Parent());
    EXPECT_EQ(host->log, (std::vector<std::string>{"parent begin", "child begin"}));
    // 14 frames are about 0.233 s, just short of the child's 0.25 s.
    Frames(14, 1.0 / 60.0);
    EXPECT_EQ(host->log.size(), 2u);
    Step(1.0 / 60.0); // 0.25 s of game time reached
    // The child's end and the parent's next line fall in the same frame.
    EXPECT_EQ(host->log, (std::vector<std::string>{"parent begin", "child begin", "child end", "parent after child"}));
    host->log.clear();
    host->StartCoroutine(host->AwaitImmediate());
    // Nothing in this chain waits, so parent and child are both done before StartCoroutine
    // returns.
    EXPECT_EQ(host->log, (std::vector<std::string>{"immediate", "after immediate"}));
}

TEST_F(RoutineTest, StoppingByHandleByComponentDeactivationAndDestruction) {
    Host* host = NewHost();
    int a = 0, b = 0;
    auto ha = host->StartCoroutine(host->Ticker(0.1f, &a));
    host->StartCoroutine(host->Ticker(0.1f, &b));
    // Stopped before its first tick, which is why a is 0 from here on while b goes on.
    host->StopCoroutine(ha);
    // 7 frames are about 0.117 s, enough for one tick of 0.1 s but not for two.
    Frames(7, 1.0 / 60.0);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    host->StopAllCoroutines();
    // 12 more frames last 0.2 s, so a ticker still alive would have ticked again.
    Frames(12, 1.0 / 60.0);
    EXPECT_EQ(b, 1);

    host->StartCoroutine(host->Ticker(0.1f, &a));
    host->gameObject()->SetActive(false);
    Frames(12, 1.0 / 60.0);
    EXPECT_EQ(a, 0) << "deactivation stops routines";
    EXPECT_FALSE(host->StartCoroutine(host->Immediate()).IsRunning()) << "nothing starts on an inactive object";

    host->gameObject()->SetActive(true);
    host->StartCoroutine(host->Parent());
    // The parent is waiting for its child at this point, and the count of 0 below covers both.
    GameObject::Destroy(host->gameObject());
    Frames(30, 1.0 / 60.0);
    EXPECT_EQ(engine().routines().ActiveCount(), 0u);
}

TEST_F(RoutineTest, WaitUntilAndAsyncOperation) {
    Host* host = NewHost();
    bool flag = false;
    host->StartCoroutine(host->Until(&flag));
    auto op = std::make_shared<engine::AsyncOperation>();
    host->StartCoroutine(host->Async(op));
    Frames(3);
    EXPECT_TRUE(host->log.empty());
    flag = true;
    op->Fail("no network");
    Step();
    // Both waits end in the same frame and the routines resume in the order they were started.
    EXPECT_EQ(host->log, (std::vector<std::string>{"until", "async failed"}));
}

// What a waiting predicate captures lives with the waiting routine, not with
// the awaiter: alive and intact for the whole wait, released once when the
// wait ends. Captures that fit in place and ones too large for it.
struct Probe {
    explicit Probe(int* r) : releases(r) {}
    // Counts destructions through a pointer, since the object itself is gone afterwards. The
    // counter must outlive the probe.
    ~Probe() { ++*releases; }
    int* releases;
    int value = 42;
};

// Builds a wait from a lambda given by name (owning captures must be).
template <class Wait, class F>
Wait NamedWait(F fn) {
    // fn is a named variable here, so the wait takes a copy of it. That is the form WaitUntil and
    // WaitWhile accept for captures that own something.
    return Wait(fn);
}

// Waits for `*done` (or while not): the capture fits in place, or with a
// text is too large for it.
template <class Wait>
Wait ProbeWait(std::shared_ptr<Probe> probe, std::string text, const bool* done, std::string* seen) {
    // WaitUntil ends on true and WaitWhile on false, so comparing with `until` lets one predicate
    // serve both. With done false it yields false for until and true for while, and both keep
    // waiting. With done true both results flip and both waits end.
    constexpr bool until = std::is_same_v<Wait, engine::WaitUntil>;
    // Writes what it read at every check, so the test can tell that the predicate ran and that its
    // capture was intact.
    auto check = [probe = std::move(probe), seen, done] {
        *seen = std::to_string(probe->value);
        return until == *done;
    };
    // Pins this capture to the in-place storage, and the assertion further down pins the larger
    // one outside it. If the sizes change, the build stops instead of testing one kind of storage
    // twice.
    static_assert(sizeof(check) <= engine::detail::WaitPredicate::kInlineSize);
    // The wait gets a copy, and the local lambda with its share of the probe goes when this
    // function returns.
    if (text.empty()) return Wait(check);
    // Wraps the small predicate and adds the text. The inner check writes "42" first and the text
    // is then put in front of it.
    auto checkText = [check = std::move(check), text = std::move(text), seen] {
        const bool result = check();
        *seen = text + *seen;
        return result;
    };
    static_assert(sizeof(checkText) > engine::detail::WaitPredicate::kInlineSize);
    return Wait(checkText);
}

TEST_F(RoutineTest, WaitPredicateCapturesLiveThroughTheWaitAndAreReleasedOnceWhenItEnds) {
    const std::string text(200, 'k'); // its characters live on the heap too
    struct Case {
        const char* name;
        bool until;
        bool large; // a capture over the inline size
    };
    for (const Case& c : {Case{"until, small", true, false}, Case{"while, small", false, false},
                          Case{"until, large", true, true}, Case{"while, large", false, true}}) {
        SCOPED_TRACE(c.name);
        int releases = 0;
        bool done = false;
        bool releasedAtResume = false;
        std::string seen;
        std::weak_ptr<Probe> watch;
        // Captures nothing and takes everything as parameters, because parameters are kept in the
        // coroutine's own frame while captures would stay in the lambda object.
        auto body = [](std::shared_ptr<Probe> probe, std::string text, bool until, const bool* done, std::string* seen,
                       bool* releasedAtResume, std::vector<std::string>* log) -> Routine {
            // A weak pointer can watch the probe without keeping it alive.
            const std::weak_ptr<Probe> watch = probe;
            // Checked while `wait`, moved from, is still in scope.
            if (until) {
                auto wait = ProbeWait<engine::WaitUntil>(std::move(probe), std::move(text), done, seen);
                // Moved, so that the predicate passes to the awaiter and `wait` keeps no share.
                // Otherwise the probe could not be gone on the next line, where `wait` is still in
                // scope.
                co_await std::move(wait);
                *releasedAtResume = watch.expired();
            } else {
                auto wait = ProbeWait<engine::WaitWhile>(std::move(probe), std::move(text), done, seen);
                co_await std::move(wait);
                *releasedAtResume = watch.expired();
            }
            log->push_back("resumed");
        };
        Host* host = NewHost();
        {
            // The shared pointer is moved into the routine, so the test is left with nothing but
            // the weak one.
            auto probe = std::make_shared<Probe>(&releases);
            watch = probe;
            host->StartCoroutine(body(std::move(probe), c.large ? text : std::string(), c.until, &done, &seen, &releasedAtResume, &host->log));
        }
        for (int frame = 0; frame < 5; ++frame) {
            Step();
            ASSERT_FALSE(watch.expired()) << "frame " << frame;
            // lock() holds a temporary share that ends with the statement, so it does not disturb
            // the release count.
            EXPECT_EQ(watch.lock()->value, 42);
            EXPECT_EQ(seen, (c.large ? text : std::string()) + "42");
            EXPECT_EQ(releases, 0);
        }
        // Emptied so that the text found after the next Step proves one more check in the frame
        // that ends the wait.
        seen.clear();
        done = true;
        Step();
        EXPECT_EQ(host->log, std::vector<std::string>{"resumed"});
        EXPECT_EQ(seen, (c.large ? text : std::string()) + "42");
        EXPECT_TRUE(releasedAtResume) << "the wait held the only copy, released as it ended";
        // More frames after the end, so that a second release would be counted too.
        Frames(3);
        EXPECT_EQ(releases, 1);
        GameObject::Destroy(host->gameObject());
    }
}

// GCC releases an owning capture of a lambda made inside a co_await
// expression twice: such a lambda is taken by name only there.
TEST_F(RoutineTest, AnOwningPredicateIsTakenByName) {
    // The shared pointer makes this lambda an owning one. The one below captures a bare pointer
    // and has nothing to release.
    auto owning = [p = std::make_shared<int>(1)] { return *p > 0; };
    auto plain = [this] { return this != nullptr; };
    // The reference type stands for a lambda passed by name. Without it the type stands for a
    // temporary.
    static_assert(std::is_constructible_v<engine::WaitUntil, decltype(owning)&>);
    static_assert(std::is_constructible_v<engine::WaitWhile, decltype(owning)&>);
    static_assert(std::is_constructible_v<engine::WaitUntil, decltype(plain)>);
#if defined(__GNUC__) && !defined(__clang__)
    // On GCC a temporary owning lambda is refused at compile time, so the double release cannot be
    // written by accident. For other compilers nothing is claimed here.
    static_assert(!std::is_constructible_v<engine::WaitUntil, decltype(owning)>);
    static_assert(!std::is_constructible_v<engine::WaitWhile, decltype(owning)>);
#endif
    EXPECT_TRUE(engine::WaitUntil(owning).predicate());
}

// A kept wait, awaited again and again, keeps its predicate; a routine stopped
// while it waits releases what the wait captured.
TEST_F(RoutineTest, KeptPredicateWaitsCanBeAwaitedAgainAndStoppingReleasesTheCapture) {
    int releases = 0;
    std::weak_ptr<Probe> watch;
    int ticks = 0;
    bool open = false;
    auto kept = [](std::shared_ptr<Probe> probe, const bool* open, int* ticks) -> Routine {
        // The lambda is a temporary, but it goes to an ordinary function call and not into a
        // co_await expression.
        auto wait = NamedWait<engine::WaitUntil>([probe = std::move(probe), open] { return *open && probe->value == 42; });
        while (true) {
            co_await wait;
            ++*ticks;
        }
    };
    Host* host = NewHost();
    {
        auto probe = std::make_shared<Probe>(&releases);
        watch = probe;
        host->StartCoroutine(kept(std::move(probe), &open, &ticks));
    }
    Frames(2);
    EXPECT_EQ(ticks, 0);
    open = true;
    Frames(3);
    // The predicate is true in all three frames, and a wait that is awaited again ends in a later
    // frame, so there is one tick per frame.
    EXPECT_EQ(ticks, 3) << "each await of the kept wait checks the same predicate";
    EXPECT_FALSE(watch.expired());
    host->StopAllCoroutines();
    // Checked with no Step in between: stopping frees the capture at once.
    EXPECT_TRUE(watch.expired()) << "the routine's frame and its wait are gone";
    EXPECT_EQ(releases, 1);

    // Stopped in the middle of a wait.
    releases = 0;
    auto waits = [](std::shared_ptr<Probe> probe) -> Routine {
        // The value stays 42, so this wait cannot end by itself and the routine is certain to be
        // waiting when its object is destroyed.
        auto wait = NamedWait<engine::WaitWhile>([probe = std::move(probe)] { return probe->value == 42; });
        co_await std::move(wait);
    };
    {
        auto probe = std::make_shared<Probe>(&releases);
        watch = probe;
        host->StartCoroutine(waits(std::move(probe)));
    }
    Frames(3);
    EXPECT_FALSE(watch.expired());
    GameObject::Destroy(host->gameObject());
    Step();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(releases, 1);

    // A predicate that switches its own object off still reads its capture
    // after that call: the stop takes effect once the predicate has returned.
    releases = 0;
    int reads = 0;
    auto hides = [](std::shared_ptr<Probe> probe, engine::Handle<GameObject> self, int* reads) -> Routine {
        auto wait = NamedWait<engine::WaitUntil>([probe = std::move(probe), self, reads] {
            self->SetActive(false);
            *reads += probe->value;
            // False keeps the wait unfinished, so the stop caused by SetActive is the one thing
            // that can end this routine.
            return false;
        });
        co_await std::move(wait);
    };
    Host* panel = NewHost();
    engine::RoutineHandle r;
    {
        auto probe = std::make_shared<Probe>(&releases);
        watch = probe;
        r = panel->StartCoroutine(hides(std::move(probe), engine::Handle<GameObject>(panel->gameObject()), &reads));
    }
    Frames(3);
    // One check adds 42. A second one would have made it 84.
    EXPECT_EQ(reads, 42) << "checked once, then stopped with its object";
    EXPECT_FALSE(r.IsRunning());
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(releases, 1);
}

// The operation awaited is held by the waiting routine too.
TEST_F(RoutineTest, WaitForAsyncHoldsItsOperationThroughTheWait) {
    Host* host = NewHost();
    std::weak_ptr<engine::AsyncOperation> watch;
    // Takes a weak pointer on purpose: a shared one would sit among the routine's parameters and
    // keep the operation alive whatever the wait did.
    auto waits = [](std::weak_ptr<engine::AsyncOperation> op, std::vector<std::string>* log) -> Routine {
        co_await engine::WaitForAsync(op.lock());
        log->push_back("done");
    };
    auto op = std::make_shared<engine::AsyncOperation>();
    watch = op;
    host->StartCoroutine(waits(op, &host->log));
    Frames(2);
    op->Succeed();
    op.reset(); // only the wait holds it now
    // The operation has succeeded, but the routine has not had a frame to notice, so the wait must
    // still hold it.
    ASSERT_FALSE(watch.expired());
    Step();
    EXPECT_EQ(host->log, std::vector<std::string>{"done"});
    EXPECT_TRUE(watch.expired());
}

TEST_F(RoutineTest, RoutineStartedInStartRunsItsFirstStepThere) {
    struct Starter : engine::Component {
        std::vector<std::string> log;
        void Start() override {
            log.push_back("start");
            // Runs Body up to its first wait and then returns, which puts "body" between the two
            // lines logged here.
            StartCoroutine(Body());
            log.push_back("start end");
        }
        Routine Body() {
            log.push_back("body");
            co_await engine::WaitForSeconds(0.1f);
            log.push_back("later");
        }
    };
    auto* s = GameObject::Create("S")->AddComponent<Starter>();
    Step();
    EXPECT_EQ(s->log, (std::vector<std::string>{"start", "body", "start end"}));
    // Ten default frames of 1/60 s are about 0.167 s, past the wait of 0.1 s.
    Frames(10);
    EXPECT_EQ(s->log.back(), "later");
}

// a->StartCoroutine(b->Body()): b's member routine must not outlive b.
TEST_F(RoutineTest, AMemberRoutineIsTiedToItsOwnObjectToo) {
    Host* a = NewHost();
    Host* b = GameObject::Create("B")->AddComponent<Host>();
    int ticks = 0;
    // The routine is started by a but reads b's members, so it has to stop when either of them
    // goes.
    engine::RoutineHandle r = a->StartCoroutine(b->Ticker(0.1f, &ticks));
    Frames(10);
    EXPECT_GT(ticks, 0);
    GameObject::Destroy(b->gameObject());
    // Read after Destroy and before any further frame, so a tick in the very frame of the
    // destruction would be noticed.
    const int before = ticks;
    Frames(20);
    EXPECT_EQ(ticks, before) << "stopped with b, from the Destroy call on";
    EXPECT_FALSE(r.IsRunning());

    // A lambda routine is tied to its starter only.
    Host* c = GameObject::Create("C")->AddComponent<Host>();
    Host* d = GameObject::Create("D")->AddComponent<Host>();
    int lambdaTicks = 0;
    // A plain lambda is no component's member, so the engine has no second object to tie it to.
    auto body = [](int* n) -> Routine {
        while (true) {
            co_await engine::NextFrame();
            ++*n;
        }
    };
    engine::RoutineHandle lr = c->StartCoroutine(body(&lambdaTicks));
    // An unrelated object goes while the routine runs, and the three frames that follow still give
    // three ticks.
    GameObject::Destroy(d->gameObject());
    Frames(3);
    EXPECT_EQ(lambdaTicks, 3);
    GameObject::Destroy(c->gameObject());
    Step();
    EXPECT_FALSE(lr.IsRunning());
    // Still 3 after the last Step: the pending destruction of c already kept the routine from
    // running in that frame.
    EXPECT_EQ(lambdaTicks, 3);
}

TEST_F(RoutineTest, NoRoutineResumesOnceItsOwnerIsDestroyPending) {
    struct Killer : engine::Component {
        engine::Handle<GameObject> victim;
        // In the first Step the victim is still empty and Get() gives null, so nothing is
        // destroyed and the ticker runs.
        void Update() override { GameObject::Destroy(victim.Get()); }
    };
    // The killer's Update runs before the routine step of the same frame.
    Host* host = NewHost();
    int ticks = 0;
    // A wait of zero seconds still lasts until the next frame, which makes one tick per Step.
    host->StartCoroutine(host->Ticker(0.0f, &ticks));
    auto* killer = GameObject::Create("K")->AddComponent<Killer>();
    Step();
    EXPECT_EQ(ticks, 1);
    killer->victim = host->gameObject();
    Step();
    EXPECT_EQ(ticks, 1) << "destroyed this frame: the routine does not run again";
}

TEST_F(RoutineTest, AParentSwitchedOffWhileItsChildEndedInTheFirstStepStaysStopped) {
    struct Switcher : engine::Component {
        std::vector<std::string> log;
        Routine Child() {
            // Stops the whole routine while it is in its first step inside StartCoroutine. The
            // child then ends at once, which would normally hand straight back to the parent, but
            // the stop takes precedence.
            gameObject()->SetActive(false);
            log.push_back("child");
            co_return;
        }
        Routine Parent() {
            co_await Child();
            log.push_back("parent went on");
        }
    };
    auto* s = GameObject::Create("S")->AddComponent<Switcher>();
    engine::RoutineHandle h = s->StartCoroutine(s->Parent());
    EXPECT_EQ(s->log, std::vector<std::string>{"child"});
    EXPECT_FALSE(h.IsRunning());
    // Switching the object on again must not revive the stopped parent.
    s->gameObject()->SetActive(true);
    Frames(3);
    EXPECT_EQ(s->log, std::vector<std::string>{"child"});
}

TEST_F(RoutineTest, WaitForFixedUpdateResumesAfterTheNextFixedStepsPhysics) {
    std::vector<std::string> order;
    // The hook runs once per fixed step, after FixedUpdate, and marks in the shared log where
    // physics falls.
    engine().AddHook(engine::FramePhase::Physics, [&] { order.push_back("physics"); });
    struct Shooter : engine::Component {
        std::vector<std::string>* order = nullptr;
        void FixedUpdate() override { order->push_back("fixed"); }
        Routine Body() {
            // This wait ends with the next fixed step, not the next frame, so two of them can be
            // passed within one frame.
            co_await engine::WaitForFixedUpdate();
            order->push_back("resumed");
            co_await engine::WaitForFixedUpdate();
            order->push_back("resumed again");
        }
    };
    auto* shooter = GameObject::Create("S")->AddComponent<Shooter>();
    shooter->order = &order;
    Step(0.01); // Start; no fixed step yet (0.01 of 0.02)
    shooter->StartCoroutine(shooter->Body());
    Step(0.005); // still no fixed step: it waits
    EXPECT_TRUE(order.empty());
    // 0.01 + 0.005 + 0.025 = 0.04, which is two fixed steps of 0.02.
    Step(0.025); // two fixed steps in this frame
    EXPECT_EQ(order, (std::vector<std::string>{"fixed", "physics", "resumed", "fixed", "physics", "resumed again"}));
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsOwnObjectRunsOnToItsNextWaitThenStops) {
    // A panel's closing routine hides its own panel, then finishes its step.
    struct Panel : engine::Component {
        std::vector<std::string> log;
        Routine Close() {
            co_await engine::WaitForSecondsRealtime(0.5f);
            // Marks the routine as stopped, but the code already running goes on to its next
            // co_await. The line after this one is therefore still logged, and the one after the
            // wait is not.
            gameObject()->SetActive(false);
            log.push_back("after deactivation");
            co_await engine::NextFrame();
            log.push_back("never");
        }
    };
    auto* panel = GameObject::Create("Panel")->AddComponent<Panel>();
    auto handle = panel->StartCoroutine(panel->Close());
    // 30 frames of 1/60 s make up the half second of real time, so the closing step falls in the
    // last of them.
    Frames(30, 1.0 / 60.0);
    EXPECT_EQ(panel->log, (std::vector<std::string>{"after deactivation"}));
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_FALSE(handle.IsRunning());
    panel->gameObject()->SetActive(true);
    Frames(3);
    EXPECT_EQ(panel->log.size(), 1u) << "stopped, not paused: reactivating does not resume it";
}

} // namespace
