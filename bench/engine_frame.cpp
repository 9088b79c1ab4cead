// The cost of one engine frame with 1,000 active objects, each with an update
// and a running routine; a match-like physics world of 300 bodies in contact;
// and the heap allocations a steady frame makes, counted at malloc (Box2D and
// operator new both allocate through it).
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace {
std::atomic<long> gAllocations{0};
}

// Under AddressSanitizer malloc is its own: nothing is counted there.
#if !defined(__SANITIZE_ADDRESS__)
extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void __libc_free(void*);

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

struct World {
    engine::Engine engine;
    World(int objects) {
        for (int i = 0; i < objects; ++i) engine::GameObject::Create("Obj")->AddComponent<Mover>();
        engine.RunFrames(10, 1.0 / 60.0); // starts done, routines running
    }
};

void BM_EngineFrame(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    for (auto _ : state) world.engine.Step(1.0 / 60.0);
    state.SetLabel("budget 16.7 ms per frame at 60 fps");
}
BENCHMARK(BM_EngineFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_AllocationsPerSteadyFrame(benchmark::State& state) {
    World world(1000);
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

// ---- the physics part of a match ---------------------------------------------------

// Counts its contacts, as game scripts react to them.
class ContactCounter : public engine::Component {
public:
    long events = 0;
    void OnTriggerEnter2D(physics::Collider2D*) override { ++events; }
    void OnTriggerStay2D(physics::Collider2D*) override { ++events; }
    void OnTriggerExit2D(physics::Collider2D*) override { ++events; }
    void OnCollisionEnter2D(const physics::Collision2D&) override { ++events; }
    void OnCollisionStay2D(const physics::Collision2D&) override { ++events; }
    void OnCollisionExit2D(const physics::Collision2D&) override { ++events; }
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

// 150 solid boxes settled in a pit and 150 script-moved triggers sweeping
// through them: contacts begin, stay and end every step, and a pool hides and
// shows a trigger every frame.
struct MatchPhysicsWorld {
    static constexpr int kWarmUpFrames = 900; // 15 s: the pile settles, buffers reach their size
    engine::Engine engine;
    std::vector<const ContactCounter*> counters;

    MatchPhysicsWorld() {
        auto wall = [](engine::Vector2 at, engine::Vector2 size) {
            engine::GameObject* go = engine::GameObject::Create("Wall");
            go->transform()->localPosition = {at.x, at.y, 0};
            go->AddComponent<physics::BoxCollider2D>(physics::BoxColliderSpec{.size = size});
        };
        wall({0, -0.5f}, {14, 1});
        wall({-6.5f, 5}, {1, 12});
        wall({6.5f, 5}, {1, 12});
        for (int i = 0; i < 150; ++i) {
            engine::GameObject* go = engine::GameObject::Create("Crate");
            go->transform()->localPosition = {-5.0f + 0.8f * static_cast<float>(i % 13),
                                              0.5f + 0.85f * static_cast<float>(i / 13), 0};
            go->AddComponent<physics::Rigidbody2D>();
            go->AddComponent<physics::BoxCollider2D>(physics::BoxColliderSpec{.size = {0.7f, 0.7f}});
            counters.push_back(go->AddComponent<ContactCounter>());
        }
        Pool* pool = engine::GameObject::Create("Pool")->AddComponent<Pool>();
        for (int i = 0; i < 150; ++i) {
            engine::GameObject* go = engine::GameObject::Create("Sweeper");
            pool->members.emplace_back(go);
            go->transform()->localPosition = {-5.0f + 0.07f * static_cast<float>(i), 0.4f + 0.05f * static_cast<float>(i), 0};
            auto* rb = go->AddComponent<physics::Rigidbody2D>(physics::BodySpec::ScriptMoved());
            rb->SetVelocity({i % 2 ? 3.0f : -3.0f, 0});
            go->AddComponent<physics::CircleCollider2D>(physics::CircleColliderSpec{.radius = 0.4f, .isTrigger = true});
            go->AddComponent<Sweeper>()->body = rb;
            counters.push_back(go->AddComponent<ContactCounter>());
        }
        engine.RunFrames(kWarmUpFrames, 1.0 / 60.0);
    }
    long Events() const {
        long events = 0;
        for (const ContactCounter* c : counters) events += c->events;
        return events;
    }
};

void BM_MatchPhysicsFrame(benchmark::State& state) {
    const long beforeBuild = gAllocations.load();
    MatchPhysicsWorld world;
    const long building = gAllocations.load() - beforeBuild; // shows the counting works
    std::vector<double> micros;
    micros.reserve(static_cast<size_t>(state.max_iterations));
    long allocations = 0, frames = 0;
    const long eventsBefore = world.Events();
    for (auto _ : state) {
        const long before = gAllocations.load();
        const auto start = std::chrono::steady_clock::now();
        world.engine.Step(1.0 / 60.0);
        const auto end = std::chrono::steady_clock::now();
        allocations += gAllocations.load() - before;
        ++frames;
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(micros.begin(), micros.end());
    const double median = micros[micros.size() / 2];
    const double p99 = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    const double perFrame = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["median_us"] = median;
    state.counters["p99_us"] = p99;
    state.counters["allocs_per_frame"] = perFrame;
    state.counters["contact_calls_per_frame"] = static_cast<double>(world.Events() - eventsBefore) / static_cast<double>(frames);
    std::printf("match physics, 300 bodies (150 triggers): median %.3f ms, p99 %.3f ms of the 16.7 ms budget; "
                "%.2f allocations per steady frame (%ld to build and warm up)%s\n",
                median / 1000.0, p99 / 1000.0, perFrame, building, kCounting ? "" : " (not counted under AddressSanitizer)");
}
BENCHMARK(BM_MatchPhysicsFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
