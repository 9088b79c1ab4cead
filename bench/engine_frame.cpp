// The cost of one engine frame with 1,000 active objects, each with an update
// and a running routine, and the heap allocations a steady frame makes.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Routine.hpp"

namespace {
std::atomic<long> gAllocations{0};
}

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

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
}
BENCHMARK(BM_AllocationsPerSteadyFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
