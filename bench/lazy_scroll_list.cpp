// A lazy list of 500 rows in a 400 x 300 view: filling it (a row per entry,
// content views only for the rows in sight) and one scroll step that moves
// rows in and out of sight.

#include "UI/General/ScrollItemViewAdvanced.h"
#include "UI/General/ScrollItemViewContent.h"
#include "UI/General/ScrollViewAdvanced.h"

#include "engine/core/Application.h"
#include "engine/core/Disposable.h"
#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Sets up a small scene with a canvas, a scroll view and tall content, then times two things on
// it: Init over the whole data list, and a frame after the content has moved. LazyList owns the
// application and ties the scene to it through three frame hooks, so a call of Frame is what runs
// the scene's phases. The scene itself is global, which is why it is reset on the way in and out.
constexpr int ROWS = 500;

class NumberRow : public ScrollItemViewContent {
public:
    // The cast is unchecked: each entry of the data must really be an int and must not be null,
    // which holds for those the LazyList constructor makes.
    void SetData(const std::shared_ptr<void>& data) override { Shown = *std::static_pointer_cast<int>(data); }
    int Shown = -1;
};

class LazyList {
public:
    LazyList()
    {
        engine::Screen::SetSize(800, 600);
        engine::SceneManager::Reset();
        _hooks.Add(_application.AddHook(engine::FramePhase::Update, [] { engine::SceneManager::Update(); }));
        _hooks.Add(_application.AddHook(engine::FramePhase::LateUpdate, [] { engine::SceneManager::LateUpdate(); }));
        _hooks.Add(_application.AddHook(engine::FramePhase::EndOfFrame, [] { engine::SceneManager::EndOfFrame(); }));
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        engine::RectTransform::Ensure(canvas);
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& view = engine::GameObject::Create("List", &canvas);
        engine::RectTransform& viewRect = engine::RectTransform::Ensure(view);
        viewRect.SetAnchors({0, 0}, {0, 0});
        viewRect.SetSizeDelta({400, 300});
        viewRect.SetAnchoredPosition({400, 300});
        _scroll = &view.AddComponent<engine::ScrollRect>();
        _scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
        _scroll->SetHorizontal(false);
        _content = &engine::RectTransform::Ensure(engine::GameObject::Create("Content", &view));
        // With anchors and pivot at the top left, y is 0 at the top of the list and grows as the
        // content moves up past the view.
        _content->SetAnchors({0, 1}, {0, 1});
        _content->SetPivot({0, 1});
        // The row height of 100 also stands in the row template and in ScrollStep; the three must
        // change together.
        _content->SetSizeDelta({400, 100.0f * ROWS});
        _content->GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
        _scroll->SetContent(_content);
        List = &view.AddComponent<ScrollViewAdvanced>();
        List->scrollContent = _content;
        List->rowTemplate = engine::Template("Row", [](engine::GameObject& root) {
            engine::RectTransform::Ensure(root).SetSizeDelta({400, 100});
            auto& row = root.AddComponent<ScrollItemViewAdvanced>();
            engine::GameObject& place = engine::GameObject::Create("container", &root);
            engine::RectTransform& rect = engine::RectTransform::Ensure(place);
            // Stretched anchors with a zero size delta make the container as large as its row.
            rect.SetAnchors({0, 0}, {1, 1});
            rect.SetSizeDelta({0, 0});
            row.container = &rect;
        });
        List->contentTemplate = engine::Template("Number", [](engine::GameObject& root) { root.AddComponent<NumberRow>(); });
        for (int i = 0; i < ROWS; ++i) {
            Data.push_back(std::make_shared<int>(i));
        }
    }
    ~LazyList()
    {
        // The hooks go first, so that no frame phase can reach the scene once it is torn down.
        _hooks.Dispose();
        engine::SceneManager::Reset();
        engine::Screen::SetSize(0, 0);
    }
    LazyList(const LazyList&) = delete;
    LazyList& operator=(const LazyList&) = delete;

    // Half a row further, back to the top after the last one.
    void ScrollStep()
    {
        engine::Vector2 at = _content->AnchoredPosition() + engine::Vector2{0, 50};
        // 500 rows of 100 less the view's 300 put the last position at 49,700. It is reached after
        // 994 steps of 50; the next would be 49,750 and goes back to 0 instead.
        if (at.y > 100.0f * (ROWS - 3)) {
            at.y = 0;
        }
        _content->SetAnchoredPosition(at);
        Frame();
    }
    // Destroys what was cleared, among the rest of a frame.
    void Frame() { _application.Step(1.0f / 60.0f); }

    ScrollViewAdvanced* List = nullptr;
    std::vector<std::shared_ptr<void>> Data;

private:
    engine::Application _application;
    engine::CompositeDisposable _hooks;
    engine::ScrollRect* _scroll = nullptr;
    engine::RectTransform* _content = nullptr;
};

void FillFiveHundredRows(benchmark::State& state)
{
    LazyList list;
    for (auto _ : state) {
        // From the second pass on the list already holds the rows of the pass before, so the
        // figure covers replacing them as well as filling.
        list.List->Init(&list.Data);
        benchmark::DoNotOptimize(list.List->Items().size());
        state.PauseTiming();
        list.Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(FillFiveHundredRows)->Unit(benchmark::kMillisecond);

void ScrollStepOverFiveHundredRows(benchmark::State& state)
{
    LazyList list;
    // Filled once, outside the clock; the position carries over from one pass to the next, so the
    // passes walk down the list.
    list.List->Init(&list.Data);
    for (auto _ : state) {
        list.ScrollStep();
    }
}
BENCHMARK(ScrollStepOverFiveHundredRows)->Unit(benchmark::kMicrosecond);

} // namespace
