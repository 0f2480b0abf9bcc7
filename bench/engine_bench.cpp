// Frame logic of the engine, headless: a 1,000-widget screen and a long scrolling list.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Tween.h"

using namespace engine;

namespace {

// Per-frame wall times reported as percentiles, since Google Benchmark itself gives means.
class FrameTimes {
public:
    void Add(std::chrono::nanoseconds t) {
        _us.push_back(std::chrono::duration<double, std::micro>(t).count());
    }
    void Report(benchmark::State& state) {
        if (_us.empty()) return;
        std::sort(_us.begin(), _us.end());
        auto at = [&](double q) {
            return _us[std::min(_us.size() - 1, static_cast<std::size_t>(q * _us.size()))];
        };
        state.counters["p50_us"] = at(0.50);
        state.counters["p99_us"] = at(0.99);
        state.counters["max_us"] = _us.back();
    }

private:
    std::vector<double> _us;
};

struct Spinner : Component {
    float angle = 0;
    void Update(float dt) override {
        angle += dt * 90;
        gameObject()->SetRotation(angle);
    }
};

Routine Pulse(GameObject* obj) {
    for (int i = 0;; ++i) {
        obj->SetAlpha(0.5f + 0.5f * static_cast<float>(i % 2));
        co_await NextFrame();
    }
}

// 1,000 visible widgets: a third images, a third labels with markup, a third buttons with an
// image and a label; a few objects update, run routines or tweens every frame, as a screen would.
void BuildWidgetScreen(Engine& engine) {
    auto* screen = GameObject::Create("Screen", engine.Root());
    screen->SetSize(1080, 1920);
    int made = 0;
    for (int i = 0; made < 1000; ++i) {
        auto* cell = GameObject::Create("Cell" + std::to_string(i), screen);
        cell->SetSize(100, 60);
        cell->SetLocalPosition(-500.0f + static_cast<float>(i % 10) * 110,
                               -900.0f + static_cast<float>(i / 10) * 55);
        switch (i % 3) {
            case 0:
                cell->AddComponent<Image>(Sprite::FromPath("sprites/skins/cell.svg"));
                ++made;
                break;
            case 1:
                cell->AddComponent<Label>("AK<size=30> Skin " + std::to_string(i) + "</size>");
                ++made;
                break;
            default: {
                cell->AddComponent<Image>(Color{40, 60, 90, 255});
                auto* button = cell->AddComponent<Button>();
                button->onClick.AddListener([] {});
                GameObject::Create("Text", cell)->AddComponent<Label>("Open");
                made += 2;
                break;
            }
        }
        if (i % 40 == 0) cell->AddComponent<Spinner>();
        if (i % 50 == 0) cell->AddComponent<Spinner>()->StartRoutine(Pulse(cell));
    }
    for (int i = 0; i < 5; ++i)
        Tween::MoveLocalX(screen->GetChild(i), 100000, 1e6f).SetEase(Ease::OutQuad).Play();
}

void BM_Frame1000Widgets(benchmark::State& state) {
    Engine engine;
    BuildWidgetScreen(engine);
    DrawList list;
    engine.RunFrames(2);  // everything started
    FrameTimes times;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        engine.Frame(Engine::kHeadlessFrame);
        engine.BuildDrawList(list);
        times.Add(std::chrono::steady_clock::now() - begin);
        benchmark::DoNotOptimize(list.commands.data());
    }
    state.counters["commands"] = static_cast<double>(list.commands.size());
    times.Report(state);
}
BENCHMARK(BM_Frame1000Widgets)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// A list of N rows of 100 units in a 1,200-unit viewport (about 12 rows in view), scrolled by the
// wheel every frame. The cost should follow the rows in view, not N.
void BM_ScrollList(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    Engine engine;
    auto* viewport = GameObject::Create("List", engine.Root());
    viewport->SetSize(900, 1200);
    auto* view = viewport->AddComponent<ScrollView>();
    for (int i = 0; i < rows; ++i) {
        auto* row = GameObject::Create("Row", view->content());
        row->SetSize(900, 100);
        row->SetLocalPosition(0, -550.0f + 100.0f * static_cast<float>(i));
        row->AddComponent<Image>(Color{30, 40, 60, 255});
        row->AddComponent<Button>()->onClick.AddListener([] {});
        GameObject::Create("Name", row)->AddComponent<Label>("Row " + std::to_string(i));
    }
    DrawList list;
    engine.RunFrames(2);
    InputEvent wheel;
    wheel.type = InputEvent::Type::Wheel;
    wheel.x = 540;
    wheel.y = 960;
    FrameTimes times;
    int frame = 0;
    for (auto _ : state) {
        // Down through the list and back, 0.25 notch a frame.
        wheel.wheelY = (frame++ / 2000) % 2 ? 0.25f : -0.25f;
        const auto begin = std::chrono::steady_clock::now();
        engine.Frame(Engine::kHeadlessFrame, {wheel});
        engine.BuildDrawList(list);
        times.Add(std::chrono::steady_clock::now() - begin);
        benchmark::DoNotOptimize(list.commands.data());
    }
    state.counters["commands"] = static_cast<double>(list.commands.size());
    times.Report(state);
}
BENCHMARK(BM_ScrollList)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond)->Iterations(4000);

}  // namespace
