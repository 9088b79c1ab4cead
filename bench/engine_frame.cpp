// The cost of one engine frame, and the heap allocations a steady frame makes:
//  - 1,000 active objects, each with an update and a running routine;
//  - a match-like world (BuildMatchWorld): sprite renderers with animators, a
//    canvas of widgets under the event system with a finger on the screen,
//    routine starts, WaitUntil waits with three-pointer captures and delayed
//    calls every frame, and physics bodies in contact (solid boxes settled in
//    a pit, script-moved triggers sweeping through them, a pool hiding and
//    showing one trigger a frame). Its median and 99th-percentile frame are
//    printed against the 16.7 ms budget of 60 fps, with the allocations per
//    steady frame (aims: zero, and under 1% of the budget; printed, not a gate).
// Allocations are counted at the malloc level, so a library that allocates
// through malloc (Box2D) is counted too.
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/engine/Camera.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/AnimatorDef.hpp"
#include "platform/render/SpriteRendererDef.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/UIObject.hpp"

// ---- counting at the malloc level (glibc) --------------------------------

namespace {
std::atomic<long> gAllocations{0};
}

// Under AddressSanitizer malloc is its own: nothing is counted there.
#if !defined(__SANITIZE_ADDRESS__)
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* p);

void* malloc(size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void* realloc(void* p, size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}
void* memalign(size_t alignment, size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(size_t alignment, size_t size) { return memalign(alignment, size); }
int posix_memalign(void** out, size_t alignment, size_t size) {
    *out = memalign(alignment, size);
    return *out ? 0 : ENOMEM;
}
void free(void* p) { __libc_free(p); }
}
constexpr bool kCounting = true;
#else
constexpr bool kCounting = false;
#endif

namespace {

// ---- 1,000 movers ----------------------------------------------------------

class Mover : public engine::Component {
public:
    float x = 0;
    int ticks = 0;
    void Start() override { StartCoroutine(Pulse()); }
    void Update() override { x += 0.5f; transform()->localPosition.x = x; }
    engine::Routine Pulse() {
        engine::WaitForSeconds wait(0.05f);
        while (true) {
            co_await wait;
            ++ticks;
        }
    }
};

struct MoverWorld {
    engine::Engine engine;
    explicit MoverWorld(int objects) {
        for (int i = 0; i < objects; ++i) engine::GameObject::Create("Obj")->AddComponent<Mover>();
        engine.RunFrames(10, 1.0 / 60.0); // starts done, routines running
    }
};

void BM_EngineFrame(benchmark::State& state) {
    MoverWorld world(static_cast<int>(state.range(0)));
    for (auto _ : state) world.engine.Step(1.0 / 60.0);
    state.SetLabel("budget 16.7 ms per frame at 60 fps");
}
BENCHMARK(BM_EngineFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_AllocationsPerSteadyFrame(benchmark::State& state) {
    MoverWorld world(1000);
    long total = 0, frames = 0;
    for (auto _ : state) {
        const long before = gAllocations.load();
        world.engine.Step(1.0 / 60.0);
        total += gAllocations.load() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(total) / static_cast<double>(frames) : 0.0;
    if (!kCounting) state.SetLabel("allocations not counted under AddressSanitizer");
}
BENCHMARK(BM_AllocationsPerSteadyFrame)->Unit(benchmark::kMicrosecond);

// ---- the match-like world --------------------------------------------------

struct MatchCounters {
    int a = 0, b = 0, c = 0;
    long routinesEnded = 0;
    long delayedCalls = 0;
    long clicks = 0;
    long contacts = 0;
};

// Drives the per-frame script load of a match: routine starts, waits with
// three-pointer captures and delayed calls.
class MatchDirector : public engine::Component {
public:
    MatchCounters* counters = nullptr;
    int routineStarts = 100;
    int waits = 100;
    int delayedCalls = 20;
    void Awake() override {
        DefineInvokable("Tick", [this] { ++counters->delayedCalls; });
    }
    void Update() override {
        for (int i = 0; i < routineStarts; ++i) StartCoroutine(Blink());
        for (int i = 0; i < waits; ++i) StartCoroutine(Await());
        for (int i = 0; i < delayedCalls; ++i) Invoke("Tick", 0.0f);
        ++counters->a;
    }
    engine::Routine Blink() {
        co_await engine::NextFrame();
        ++counters->routinesEnded;
    }
    engine::Routine Await() {
        int* a = &counters->a;
        int* b = &counters->b;
        int* c = &counters->c;
        co_await engine::WaitUntil([a, b, c] { return *a + *b + *c > 0; });
        ++counters->routinesEnded;
    }
};

// Counts its contacts, as game scripts react to them.
class ContactCounter : public engine::Component {
public:
    long* events = nullptr;
    void OnTriggerEnter2D(physics::Collider2D*) override { ++*events; }
    void OnTriggerStay2D(physics::Collider2D*) override { ++*events; }
    void OnTriggerExit2D(physics::Collider2D*) override { ++*events; }
    void OnCollisionEnter2D(const physics::Collision2D&) override { ++*events; }
    void OnCollisionStay2D(const physics::Collision2D&) override { ++*events; }
    void OnCollisionExit2D(const physics::Collision2D&) override { ++*events; }
};

// A trigger moved by script across the pile, turning at the pit's walls.
class Sweeper : public engine::Component {
public:
    physics::Rigidbody2D* body = nullptr; // its own object's, for the object's life
    void FixedUpdate() override {
        const float x = transform()->position().x;
        const engine::Vector2 v = body->velocity();
        if ((x > 5.5f && v.x > 0) || (x < -5.5f && v.x < 0)) body->SetVelocity({-v.x, v.y});
    }
};

// Hides one pooled trigger a frame and shows it again the next time round,
// as pools do: its body and fixtures leave the world and come back.
class Pool : public engine::Component {
public:
    std::vector<engine::Handle<engine::GameObject>> members;
    size_t next = 0;
    void Update() override {
        if (members.empty()) return;
        engine::GameObject* go = members[next++ % members.size()].Get();
        go->SetActive(!go->activeSelf());
    }
};

std::shared_ptr<const render::AnimatorController> PieceController() {
    using render::AnimatorConditionMode;
    return std::make_shared<const render::AnimatorController>(render::AnimatorController{
        .name = "piece",
        .parameters = {{.name = "hit", .type = render::AnimatorControllerParameterType::Trigger}},
        .states = {{.name = "Idle", .clip = {.name = "idle", .length = 0.5f, .loop = true}},
                   {.name = "Hit", .clip = {.name = "hit", .length = 0.25f}}},
        .transitions = {{.to = "Hit", .conditions = {{AnimatorConditionMode::If, "hit"}}},
                        {.from = "Hit", .to = "Idle", .exitTime = 1.0f}},
    });
}

struct MatchWorld {
    engine::Engine engine;
    MatchCounters counters;
    std::vector<engine::Handle<render::Animator>> animators;
};

// The match-like world: everything a match frame runs, in one engine.
void BuildMatchWorld(MatchWorld& w) {
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<engine::Camera>();

    const auto controller = PieceController();
    for (int i = 0; i < 200; ++i) {
        engine::GameObject* piece = engine::GameObject::Create("Piece" + std::to_string(i));
        piece->transform()->localPosition = {static_cast<float>(i % 20) * 0.4f - 4.0f, static_cast<float>(i / 20) * 0.6f - 3.0f, 0};
        render::AddSpriteRenderer(piece, {.sprite = "gem", .size = {0.4f, 0.4f}, .sortingOrder = i % 3});
        w.animators.emplace_back(render::AddAnimator(piece, {.controller = controller}));
    }

    ui::Canvas* canvas = ui::CreateCanvas("Canvas");
    for (int i = 0; i < 50; ++i) {
        ui::Button* b = ui::CreateButton("Btn" + std::to_string(i), canvas->transform(),
                                         {.anchoredPosition = {static_cast<float>(i % 5) * 140 - 280, static_cast<float>(i / 5) * 110 - 500},
                                          .sizeDelta = {120, 90}},
                                         {}, i % 2 ? "Main" : "");
        MatchCounters* counters = &w.counters;
        b->onClick.AddListener([counters] { ++counters->clicks; });
    }
    ui::EventSystem::EnsureCurrent();

    engine::GameObject::Create("Director")->AddComponent<MatchDirector>()->counters = &w.counters;

    // 300 bodies in contact: 150 solid boxes settled in a pit and 150
    // script-moved triggers sweeping through them.
    auto wall = [](engine::Vector2 at, engine::Vector2 size) {
        engine::GameObject* go = engine::GameObject::Create("Wall");
        go->transform()->localPosition = {at.x, at.y, 0};
        go->AddComponent<physics::BoxCollider2D>(physics::BoxColliderDef{.size = size});
    };
    wall({0, -0.5f}, {14, 1});
    wall({-6.5f, 5}, {1, 12});
    wall({6.5f, 5}, {1, 12});
    for (int i = 0; i < 150; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Crate");
        go->transform()->localPosition = {-5.0f + 0.8f * static_cast<float>(i % 13), 0.5f + 0.85f * static_cast<float>(i / 13), 0};
        go->AddComponent<physics::Rigidbody2D>();
        go->AddComponent<physics::BoxCollider2D>(physics::BoxColliderDef{.size = {0.7f, 0.7f}});
        go->AddComponent<ContactCounter>()->events = &w.counters.contacts;
    }
    Pool* pool = engine::GameObject::Create("Pool")->AddComponent<Pool>();
    for (int i = 0; i < 150; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Sweeper");
        pool->members.emplace_back(go);
        go->transform()->localPosition = {-5.0f + 0.07f * static_cast<float>(i), 0.4f + 0.05f * static_cast<float>(i), 0};
        auto* rb = go->AddComponent<physics::Rigidbody2D>(physics::BodyDef::ScriptMoved());
        rb->SetVelocity({i % 2 ? 3.0f : -3.0f, 0});
        go->AddComponent<physics::CircleCollider2D>(physics::CircleColliderDef{.radius = 0.4f, .isTrigger = true});
        go->AddComponent<Sweeper>()->body = rb;
        go->AddComponent<ContactCounter>()->events = &w.counters.contacts;
    }
}

// The input of one frame of the match: a finger moving on the screen (feeding
// it is the front end's work, outside the frame), a piece hit.
void MatchInput(MatchWorld& w, int frame) {
    const engine::Vector2 at{360.0f + static_cast<float>(frame % 60), 640.0f};
    engine::Input::SetTouches({{0, at, {}, frame % 60 == 0 ? engine::TouchPhase::Began : engine::TouchPhase::Moved}});
    if (render::Animator* a = w.animators[static_cast<size_t>(frame) % w.animators.size()].Get()) a->SetTrigger("hit");
}

void RunMatchWorld() {
    MatchWorld world;
    BuildMatchWorld(world);
    int frame = 0;
    for (; frame < 900; ++frame) { // warm-up, 15 s: the pile settles, pools and lists reach their size
        MatchInput(world, frame);
        world.engine.Step(1.0 / 60.0);
    }

    constexpr int kFrames = 600;
    std::vector<double> ms;
    ms.reserve(kFrames);
    long allocations = 0;
    const long contactsBefore = world.counters.contacts;
    for (int i = 0; i < kFrames; ++i, ++frame) {
        MatchInput(world, frame);
        const long before = gAllocations.load();
        const auto start = std::chrono::steady_clock::now();
        world.engine.Step(1.0 / 60.0);
        const auto end = std::chrono::steady_clock::now();
        allocations += gAllocations.load() - before;
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    const double p99 = ms[ms.size() * 99 / 100];
    constexpr double kBudgetMs = 1000.0 / 60.0;
    std::printf("match-like world: 200 sprites with animators, 50 widgets, 100 routine starts, 100 WaitUntil, "
                "20 delayed calls a frame, 300 physics bodies in contact (150 triggers)\n");
    std::printf("  frame median %.3f ms (%.2f%% of %.1f ms), p99 %.3f ms (%.2f%%); aim: under 1%%\n", median,
                100.0 * median / kBudgetMs, kBudgetMs, p99, 100.0 * p99 / kBudgetMs);
    if (kCounting)
        std::printf("  allocations per steady frame: %.2f (aim: 0)\n", static_cast<double>(allocations) / kFrames);
    else
        std::printf("  allocations not counted under AddressSanitizer\n");
    std::printf("  did run: %ld routines ended, %ld delayed calls, %.1f contact calls a frame\n",
                world.counters.routinesEnded, world.counters.delayedCalls,
                static_cast<double>(world.counters.contacts - contactsBefore) / kFrames);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    RunMatchWorld();
    return 0;
}
