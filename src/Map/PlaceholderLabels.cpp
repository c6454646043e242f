#include "Map/PlaceholderLabels.h"

#include "Game.h"
#include "Localization/GameLocalization.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "UI/HUD/HUD.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/core/ReusedVector.h"
#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/ShapeRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

namespace {

// Text is measured once at this size and scaled: measuring every name with the
// font each frame would cost as much as drawing them.
constexpr float MEASURE_SIZE = 100;

// A name covered where it stands goes this many of its heights lower, onto its
// object's own face or just under it, rather than vanish under a bubble or a
// tutorial's hand; the nearest place clear of both wins.
constexpr std::array<float, 2> LOWERED_LABEL_HEIGHTS{3, 6};

// A window's box covering this share of the screen's width and height is its
// backdrop (or a catcher of taps anywhere), not a panel names must keep off.
constexpr float WINDOW_BACKDROP_SHARE = 0.9f;

struct TrackedLabel {
    engine::Handle<engine::ShapeRenderer> Renderer;
    std::string Text;
    engine::Vector2 Measured;
    // Where the look puts the name, and where it was last drawn: a point that
    // differs from the one drawn is a new look's.
    engine::Vector2 Home;
    std::optional<engine::Vector2> Drawn;
};

std::vector<TrackedLabel>& Tracked()
{
    static std::vector<TrackedLabel> tracked;
    return tracked;
}

void DropGone(std::vector<TrackedLabel>& tracked)
{
    std::erase_if(tracked, [](const TrackedLabel& label) { return !label.Renderer; });
}

// The label's size on screen for a text of `pixels`.
engine::Vector2 SizeOf(TrackedLabel& label, float pixels)
{
    const std::string& text = label.Renderer->Label;
    if (text != label.Text) {
        label.Text = text;
        label.Measured = engine::Text::MeasureText(text, MEASURE_SIZE, 0);
    }
    return label.Measured * (pixels / MEASURE_SIZE);
}

bool Overlap(const engine::Rect& a, const engine::Rect& b)
{
    return std::min(a.XMax(), b.XMax()) > std::max(a.x, b.x) && std::min(a.YMax(), b.YMax()) > std::max(a.y, b.y);
}

engine::Rect ScreenRectOf(const engine::RectTransform& rect, const engine::Camera* camera)
{
    auto corners = rect.WorldCorners();
    if (camera != nullptr) {
        for (engine::Vector3& corner : corners) {
            corner = camera->WorldToScreenPoint(corner);
        }
    }
    const float left = std::min(corners[0].x, corners[2].x);
    const float bottom = std::min(corners[0].y, corners[2].y);
    return {left, bottom, std::abs(corners[2].x - corners[0].x), std::abs(corners[2].y - corners[0].y)};
}

// A graphic draws when it, its object and every group fader above it (within
// the walk) let it be seen.
// `camera` maps a world-space canvas's corners to the screen; none for the HUD's, already in pixels.
void AddDrawnRects(const engine::GameObject& node, float groupAlpha, std::vector<engine::Rect>& rects,
    const engine::Camera* camera = nullptr)
{
    if (!node.ActiveInHierarchy()) {
        return;
    }
    float alpha = groupAlpha;
    if (const auto* group = node.GetComponent<engine::CanvasGroup>()) {
        alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
    }
    if (alpha <= 0) {
        return;
    }
    node.ForEachComponent<engine::Graphic>([&rects, camera](const engine::Graphic& graphic) {
        if (graphic.IsActiveAndEnabled() && graphic.GetColor().a > 0) {
            rects.push_back(ScreenRectOf(graphic.GetRectTransform(), camera));
        }
    });
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        AddDrawnRects(node.GetChild(i), alpha, rects, camera);
    }
}

} // namespace

void PlaceholderLabels::Track(engine::ShapeRenderer& renderer)
{
    auto& tracked = Tracked();
    DropGone(tracked);
    const auto same = [&renderer](const TrackedLabel& label) { return label.Renderer.Get() == &renderer; };
    if (std::none_of(tracked.begin(), tracked.end(), same)) {
        tracked.push_back({&renderer, {}, {}, renderer.LabelPoint, std::nullopt});
    }
}

bool PlaceholderLabels::Shows(const engine::Rect& box, float pixels, const std::vector<engine::Rect>& hud)
{
    return pixels >= CLOSE_ENOUGH_PIXELS && Clear(box, hud);
}

bool PlaceholderLabels::Clear(const engine::Rect& box, const std::vector<engine::Rect>& rects)
{
    return std::none_of(rects.begin(), rects.end(), [&box](const engine::Rect& rect) { return Overlap(box, rect); });
}

bool PlaceholderLabels::OnScreen(const engine::Rect& box, engine::Vector2 screen)
{
    if (screen.x <= 0 || screen.y <= 0) {
        return true;
    }
    return box.x >= 0 && box.y >= 0 && box.XMax() <= screen.x && box.YMax() <= screen.y;
}

void PlaceholderLabels::Decide(
    const engine::Camera& camera, const std::vector<engine::Rect>& hud, const std::vector<engine::Rect>& floating)
{
    auto& tracked = Tracked();
    DropGone(tracked);
    // Names already placed this frame: a later name over one of them yields,
    // so two close objects never draw their names over one another. Kept from
    // frame to frame so that deciding allocates nothing.
    static std::vector<engine::Rect> placed;
    placed.clear();
    const engine::Vector2 screen{static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
    for (TrackedLabel& label : tracked) {
        engine::ShapeRenderer& renderer = *label.Renderer.Get();
        if (renderer.Label.empty()) {
            continue;
        }
        if (renderer.LabelPoint != label.Drawn) {
            label.Home = renderer.LabelPoint;
        }
        // As the renderer places it: centred above its point, its text's height tall.
        const engine::Vector2 origin = renderer.GetTransform().Position().XY();
        const engine::Vector3 base = camera.WorldToScreenPoint(engine::Vector3(origin + label.Home));
        const engine::Vector3 raised
            = camera.WorldToScreenPoint(engine::Vector3(origin + label.Home + engine::Vector2{0, renderer.LabelSize}));
        const float pixels = raised.y - base.y;
        renderer.LabelPoint = label.Home;
        label.Drawn = label.Home;
        if (pixels < CLOSE_ENOUGH_PIXELS) {
            renderer.LabelShown = false;
            continue;
        }
        const engine::Vector2 measured = SizeOf(label, pixels);
        const auto boxAt = [&](float lowered) {
            const float top = base.y - lowered + pixels / 2;
            return engine::Rect{base.x - measured.x / 2, top - measured.y, measured.x, measured.y};
        };
        engine::Rect box = boxAt(0);
        const bool clearOfRest = OnScreen(box, screen) && Shows(box, pixels, placed) && Shows(box, pixels, hud);
        renderer.LabelShown = clearOfRest && Shows(box, pixels, floating);
        for (const float heights : LOWERED_LABEL_HEIGHTS) {
            if (!clearOfRest || renderer.LabelShown) {
                break;
            }
            const engine::Rect lower = boxAt(heights * pixels);
            if (OnScreen(lower, screen) && Shows(lower, pixels, hud) && Shows(lower, pixels, floating)
                && Shows(lower, pixels, placed)) {
                box = lower;
                renderer.LabelShown = true;
                renderer.LabelPoint = label.Home - engine::Vector2{0, heights * renderer.LabelSize};
                label.Drawn = renderer.LabelPoint;
            }
        }
        if (renderer.LabelShown) {
            placed.push_back(box);
        }
    }
}

void PlaceholderLabels::HudRects(std::vector<engine::Rect>& rects)
{
    rects.clear();
    const HUD* hud = Game::HUD.Get();
    if (hud == nullptr) {
        return;
    }
    AddDrawnRects(hud->GetGameObject(), 1, rects);
    for (const engine::GameObject* layer : {hud->hudTopLayer.Get(), hud->hudTopLayerNotSafe.Get()}) {
        if (layer != nullptr) {
            AddDrawnRects(*layer, 1, rects);
        }
    }
}

void PlaceholderLabels::WindowRects(const WindowsController* windows, std::vector<engine::Rect>& rects)
{
    if (windows == nullptr) {
        return;
    }
    const engine::Vector2 screen{static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
    const std::size_t first = rects.size();
    static engine::ReusedVector<AbstractWindow*> reused;
    auto open = reused.Take();
    windows->OpenWindowsInto(*open);
    for (const AbstractWindow* window : *open) {
        AddDrawnRects(window->GetGameObject(), 1, rects);
    }
    const auto backdrop = [screen](const engine::Rect& rect) {
        return rect.width >= screen.x * WINDOW_BACKDROP_SHARE && rect.height >= screen.y * WINDOW_BACKDROP_SHARE;
    };
    rects.erase(std::remove_if(rects.begin() + static_cast<std::ptrdiff_t>(first), rects.end(), backdrop), rects.end());
}

void PlaceholderLabels::DrawnRects(const engine::GameObject& node, const engine::Camera* camera, std::vector<engine::Rect>& rects)
{
    AddDrawnRects(node, 1, rects, camera);
}

void PlaceholderLabels::FloatingRects(const engine::Camera& camera, std::vector<engine::Rect>& rects)
{
    static engine::ReusedVector<engine::Canvas*> reused;
    auto canvases = reused.Take();
    engine::Canvas::SortCanvasesInto(*canvases);
    for (const engine::Canvas* canvas : *canvases) {
        if (canvas->GetRenderMode() == engine::RenderMode::WorldSpace && canvas->IsActiveAndEnabled()) {
            AddDrawnRects(canvas->GetGameObject(), 1, rects, &camera);
        }
    }
}

void PlaceholderLabels::Awake()
{
    _localeChanged = GameLocalization::OnChangeLocaleEvent.Subscribe(&PlaceholderLabels::OnChangeLocale);
}

void PlaceholderLabels::OnDestroy() { _localeChanged.Dispose(); }

void PlaceholderLabels::OnChangeLocale()
{
    if (MapBase* map = Game::Map()) {
        for (MapObject* object : map->MapObjects()) {
            object->OnChangeLocale();
        }
    }
}

void PlaceholderLabels::LateUpdate()
{
    if (const engine::Camera* camera = engine::Camera::Main()) {
        HudRects(_drawn);
        WindowRects(Game::Windows(), _drawn);
        _floating.clear();
        FloatingRects(*camera, _floating);
        Decide(*camera, _drawn, _floating);
    }
}
