// The desktop front-end's cost per frame with SDL's software renderer, for a
// screen of 200 widgets (images, rich texts, buttons) over 200 world sprites,
// against the 16.7 ms budget of 60 frames per second. Run under a display
// (xvfb-run -a build/.../bench/bench_desktop_frame); without one it skips.
//
//   BM_DesktopDraw   drawing the scene into the window's back buffer
//   BM_DesktopFrame  a whole frame of the loop: events, the engine's frame,
//                    drawing and presenting
//   BM_EngineFrameOnly  the engine's frame alone, for comparison
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/desktop/DesktopApp.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace {

constexpr double kBudgetMs = 1000.0 / 60.0;

// Moves and turns the sprites, and counts a score up as a match screen does.
class Animate final : public engine::Component {
public:
    ui::Text* score = nullptr;
    int frame = 0;
    void Update() override {
        ++frame;
        if (score) score->text = "Skor <color=#F42A2A>" + std::to_string(frame) + "</color> <sprite=3>";
        // Every sprite drifts; one in ten spins, as coins and effects do.
        const auto& children = transform()->children();
        for (size_t i = 0; i < children.size(); ++i) {
            if (i % 10 == 0) children[i]->localEulerAngles.z += 1.5f;
            children[i]->localPosition.x += std::sin(static_cast<float>(frame) * 0.05f) * 0.01f;
        }
    }
};

engine::GameObject* Widget(const std::string& name, engine::Transform* parent, engine::Vector2 pos, engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* rt = go->AddComponent<ui::RectTransform>();
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return go;
}

void BuildScene() {
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->localPosition = {0, 0, -10};
    cam->AddComponent<engine::Camera>()->orthographicSize = 5;

    // 200 sprites in five sorting orders, spread over the view.
    engine::GameObject* world = engine::GameObject::Create("World");
    auto* animate = world->AddComponent<Animate>();
    for (int i = 0; i < 200; ++i) {
        engine::GameObject* go = engine::GameObject::Create("s" + std::to_string(i), world->transform());
        go->transform()->localPosition = {static_cast<float>(i % 10) * 0.55f - 2.5f, static_cast<float>(i / 10) * 0.5f - 4.8f, 0};
        auto* s = go->AddComponent<render::SpriteRenderer>();
        s->sprite = "sprite" + std::to_string(i % 17);
        s->size = {0.6f, 0.6f};
        s->sortingOrder = i % 5;
    }

    // 200 widgets: panels with images, labels with rich text, buttons.
    engine::GameObject* canvasGo = engine::GameObject::Create("Canvas");
    canvasGo->AddComponent<ui::RectTransform>();
    canvasGo->AddComponent<ui::Canvas>();
    int made = 0;
    for (int row = 0; made < 200; ++row) {
        engine::GameObject* panel = Widget("Panel" + std::to_string(row), canvasGo->transform(), {0, 560.0f - row * 70.0f}, {700, 64});
        panel->AddComponent<ui::Image>()->sprite = "panel";
        ++made;
        for (int col = 0; col < 4 && made < 200; ++col, ++made) {
            engine::GameObject* cell = Widget("Cell" + std::to_string(made), panel->transform(), {-262.5f + col * 175.0f, 0}, {165, 56});
            switch (col) {
            case 0: cell->AddComponent<ui::Image>()->sprite = "icon" + std::to_string(row % 7); break;
            case 1:
            case 2: {
                auto* t = cell->AddComponent<ui::Text>();
                t->fontSize = 26;
                t->alignment = ui::TextAlignment::Center;
                t->text = col == 1 ? "Pemain " + std::to_string(row) : std::to_string(row * 125) + " <size=30><sprite=" + std::to_string(row % 6) + "></size>";
                break;
            }
            default: {
                cell->AddComponent<ui::Image>()->sprite = "btnPlay";
                cell->AddComponent<ui::Button>();
                break;
            }
            }
        }
    }
    engine::GameObject* scoreGo = Widget("Score", canvasGo->transform(), {0, 600}, {700, 60});
    animate->score = scoreGo->AddComponent<ui::Text>();
    animate->score->fontSize = 40;
}

struct Fixture {
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<desktop::DesktopApp> app;
    bool ok = false;

    Fixture() {
        engine::Log::SetLevel(engine::LogLevel::Warning);
        if (!desktop::DesktopApp::DisplayAvailable()) return;
        engine = std::make_unique<engine::Engine>();
        desktop::DesktopAppDef def;
        def.title = "zelto bench";
        def.softwareRenderer = true;
        def.audio = false;
        app = std::make_unique<desktop::DesktopApp>(def);
        if (!app->Open()) return;
        BuildScene();
        desktop::RunOptions warmUp;
        warmUp.frames = 5;
        app->Run(*engine, warmUp);
        ok = true;
    }
    ~Fixture() {
        app.reset();
        engine.reset();
    }
};


// Share of the 60 fps budget, in percent, as a counter beside the time.
void ReportBudget(benchmark::State& state, std::chrono::steady_clock::time_point start) {
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (state.iterations() > 0) state.counters["budget_pct"] = ms / static_cast<double>(state.iterations()) / kBudgetMs * 100.0;
}

void BM_DesktopDraw(benchmark::State& state) {
    Fixture f;
    if (!f.ok) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) f.app->DrawFrame();
    ReportBudget(state, start);
    const desktop::PixelSize w = f.app->windowSize();
    state.SetLabel("window " + std::to_string(w.width) + "x" + std::to_string(w.height));
}

void BM_DesktopFrame(benchmark::State& state) {
    Fixture f;
    if (!f.ok) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    desktop::RunOptions one;
    one.frames = 1;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) f.app->Run(*f.engine, one);
    ReportBudget(state, start);
    const desktop::PixelSize w = f.app->windowSize();
    state.SetLabel("window " + std::to_string(w.width) + "x" + std::to_string(w.height));
}

// The same engine frame without the front-end, to tell the two costs apart.
void BM_EngineFrameOnly(benchmark::State& state) {
    Fixture f;
    if (!f.ok) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    for (auto _ : state) f.engine->Step(1.0 / 60.0);
}

} // namespace

BENCHMARK(BM_DesktopDraw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DesktopFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EngineFrameOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::printf("Frame budget at 60 fps: %.1f ms; the front-end aims under a quarter of it (%.1f ms).\n", kBudgetMs, kBudgetMs / 4);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
