// The native advert's overlap watch over a window of 500 widgets: the five
// raycasts of one frame while the window lies beside the advert, and while it
// covers it.

#include "Platform/Mobile/Advertising/NativeAdView.h"
#include "Platform/Mobile/Advertising/NativeAdWrapper.h"

#include "engine/core/Application.h"
#include "engine/core/Disposable.h"
#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <benchmark/benchmark.h>

namespace {

// Places an advert on a back canvas and a window of widgets on a canvas above it, then times whole
// frames, in which the advert's view does its overlap check. The two cases differ only in the
// window's corner, which decides whether the widgets lie over the advert. The event system, the
// canvases and the view's Init come before the first frame.
constexpr int WIDGETS = 500;

// Both anchors sit at the parent's lower left corner, so the size delta is the size itself and the
// centre is measured from that corner. The image gives raycasts something to hit.
engine::GameObject& Box(const char* name, engine::GameObject& parent, engine::Vector2 centre, engine::Vector2 size)
{
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    engine::RectTransform& rect = engine::RectTransform::Ensure(object);
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(centre);
    object.AddComponent<engine::Image>();
    return object;
}

class OverlapScene {
public:
    // The window's widgets fill a 500 x 400 grid whose corner is at `windowCorner`.
    explicit OverlapScene(engine::Vector2 windowCorner)
    {
        engine::Screen::SetSize(1600, 900);
        engine::SceneManager::Reset();
        _hooks.Add(_application.AddHook(engine::FramePhase::Update, [] { engine::SceneManager::Update(); }));
        _hooks.Add(_application.AddHook(engine::FramePhase::EndOfFrame, [] { engine::SceneManager::EndOfFrame(); }));
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        engine::GameObject& back = Canvas("Back", 0);
        View = &Box("NativeAdView", back, {300, 300}, {300, 150}).AddComponent<NativeAdView>();
        // Order 5 against the advert's 0 puts the window in front where the two overlap.
        engine::GameObject& window = Canvas("Window", 5);
        for (int i = 0; i < WIDGETS; ++i) {
            // 25 columns and 20 rows in steps of 20: widget 26 gets cell (20, 20) and, with the
            // half step added, its centre at (30, 30) from the corner. A width of 18 leaves gaps
            // of 2.
            const engine::Vector2 cell{static_cast<float>(i % 25) * 20.0f, static_cast<float>(i / 25) * 20.0f};
            Box("widget", window, windowCorner + cell + engine::Vector2{10, 10}, {18, 18});
        }
        View->Init(NativeAdWrapper());
        // An untimed frame keeps the view's first update out of the figures.
        Frame();
    }
    ~OverlapScene()
    {
        _hooks.Dispose();
        engine::SceneManager::Reset();
        engine::Screen::SetSize(0, 0);
    }
    OverlapScene(const OverlapScene&) = delete;
    OverlapScene& operator=(const OverlapScene&) = delete;

    void Frame() { _application.Step(1.0f / 60.0f); }

    NativeAdView* View = nullptr;

private:
    static engine::GameObject& Canvas(const char* name, int order)
    {
        engine::GameObject& object = engine::GameObject::Create(name);
        engine::RectTransform::Ensure(object);
        object.AddComponent<engine::Canvas>().SetSortingOrder(order);
        return object;
    }

    engine::Application _application;
    engine::CompositeDisposable _hooks;
};

void OverlapWatchBesideAWindowOf500Widgets(benchmark::State& state)
{
    // The advert spans x 150 to 450 and the grid starts at 900, so nothing overlaps.
    OverlapScene scene({900, 300});
    for (auto _ : state) {
        scene.Frame();
    }
    benchmark::DoNotOptimize(scene.View->IsCovered());
}
BENCHMARK(OverlapWatchBesideAWindowOf500Widgets)->Unit(benchmark::kMicrosecond);

void OverlapWatchUnderAWindowOf500Widgets(benchmark::State& state)
{
    // The grid spans x 100 to 600 and y 150 to 550, which takes in the whole advert (150 to 450
    // and 225 to 375).
    OverlapScene scene({100, 150});
    for (auto _ : state) {
        scene.Frame();
    }
    benchmark::DoNotOptimize(scene.View->IsCovered());
}
BENCHMARK(OverlapWatchUnderAWindowOf500Widgets)->Unit(benchmark::kMicrosecond);

} // namespace
