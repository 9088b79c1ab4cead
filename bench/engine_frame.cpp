// The cost of one engine frame, and the heap allocations a steady frame makes:
//  - 1,000 active objects, each with an update and a running routine;
//  - a match-like world (BuildMatchWorld): sprite renderers with animators, a
//    canvas of widgets under the event system with a finger on the screen,
//    routine starts, WaitUntil waits with three-pointer captures and delayed
//    calls every frame. Its median and 99th-percentile frame are printed
//    against the 16.7 ms budget of 60 fps, with the allocations per steady
//    frame (aims: zero, and under 1% of the budget; printed, not a gate).
// Allocations are counted at the malloc level, so a library that allocates
// through malloc is counted too.
#include <algorithm>
#include <atomic>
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
#include "platform/render/AnimatorSpec.hpp"
#include "platform/render/SpriteRendererSpec.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/UIObject.hpp"

// ---- counting at the malloc level (glibc) --------------------------------

namespace {
std::atomic<long> gAllocations{0};
}

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);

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
void* aligned_alloc(size_t alignment, size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_memalign(alignment, size);
}
}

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
}
BENCHMARK(BM_AllocationsPerSteadyFrame)->Unit(benchmark::kMicrosecond);

// ---- the match-like world --------------------------------------------------

struct MatchCounters {
    int a = 0, b = 0, c = 0;
    long routinesEnded = 0;
    long delayedCalls = 0;
    long clicks = 0;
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

// The match-like world; later layers (physics bodies) add their part here.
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
    for (; frame < 120; ++frame) { // warm-up: pools and lists reach their size
        MatchInput(world, frame);
        world.engine.Step(1.0 / 60.0);
    }

    constexpr int kFrames = 600;
    std::vector<double> ms;
    ms.reserve(kFrames);
    long allocations = 0;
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
                "20 delayed calls a frame\n");
    std::printf("  frame median %.3f ms (%.2f%% of %.1f ms), p99 %.3f ms (%.2f%%); aim: under 1%%\n", median,
                100.0 * median / kBudgetMs, kBudgetMs, p99, 100.0 * p99 / kBudgetMs);
    std::printf("  allocations per steady frame: %.2f (aim: 0)\n", static_cast<double>(allocations) / kFrames);
    std::printf("  did run: %ld routines ended, %ld delayed calls\n", world.counters.routinesEnded,
                world.counters.delayedCalls);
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
