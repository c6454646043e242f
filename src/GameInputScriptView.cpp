#include "GameInputScriptView.h"

#include "Game.h"
#include "IsoEngine/IsoBaseTouchController.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapLoader.h"
#include "Map/MapObject.h"
#include "PreloaderScreen.h"
#include "Static/Entities/Entity.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowSightCheck.h"
#include "User/Map/UserMapObject.h"

#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/ShapeRenderer.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <typeinfo>

namespace {

// The camera and the canvases count y upwards from the bottom, the script downwards from the top.
engine::Vector2 FromBottomLeft(engine::Vector2 point)
{
    return {point.x, static_cast<float>(engine::Screen::Height()) - point.y};
}

// The child by its name; "name[N]" is the N-th such active child, counted from 1 in
// list order, scrolled into sight or not: paging a list keeps each icon's number.
engine::GameObject* FindChild(const engine::GameObject& parent, std::string_view name)
{
    const std::size_t open = name.rfind('[');
    int place = 0;
    if (open != std::string_view::npos && name.back() == ']') {
        const std::string_view number = name.substr(open + 1, name.size() - open - 2);
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), place);
        if (error != std::errc() || end != number.data() + number.size() || place < 1) {
            return nullptr;
        }
    }
    if (place == 0) {
        return parent.Find(name);
    }
    const std::string_view base = name.substr(0, open);
    for (engine::GameObject* child : parent.Children()) {
        if (child->Name() == base && child->ActiveInHierarchy() && --place == 0) {
            return child;
        }
    }
    return nullptr;
}

// The path from the object, which must carry the path's first name; none when
// it does not lead to an element in sight.
engine::GameObject* FindShownFrom(engine::GameObject& object, std::string_view path)
{
    std::string_view first = path.substr(0, path.find('/'));
    if (object.Name() != first) {
        return nullptr;
    }
    engine::GameObject* found = &object;
    for (path.remove_prefix(first.size()); found != nullptr && !path.empty();) {
        path.remove_prefix(1);
        const std::string_view name = path.substr(0, path.find('/'));
        found = FindChild(*found, name);
        path.remove_prefix(name.size());
    }
    return found != nullptr && found->ActiveInHierarchy() ? found : nullptr;
}

// Depth first, parents before their children, so a path reaches a panel that
// hangs deep under a map object as well as the HUD's top-level nodes.
engine::GameObject* FindShownUnder(engine::GameObject& object, std::string_view path)
{
    if (engine::GameObject* found = FindShownFrom(object, path)) {
        return found;
    }
    for (engine::GameObject* child : object.Children()) {
        if (engine::GameObject* found = FindShownUnder(*child, path)) {
            return found;
        }
    }
    return nullptr;
}

// By its model id, or by its node's name for a walker that stands for no entity of its own (the postmen).
bool IsNamed(const MapObject& object, std::string_view name)
{
    const UserMapObject* model = object.UserMapObject.get();
    return (model != nullptr && model->Entity != nullptr && model->Entity->ModelId == name)
        || object.GetGameObject().Name() == name;
}

// The object's own shapes, largest first: a shape of another map object hanging below it picks
// that one, and the shape of a pen's inner world picks the pen.
std::vector<const engine::Collider2D*> OwnShapes(const MapObject& object)
{
    std::vector<const engine::Collider2D*> shapes;
    for (const engine::Collider2D* shape : object.GetGameObject().GetComponentsInChildren<engine::Collider2D>()) {
        if (shape->IsActiveAndEnabled() && IsoBaseTouchController::PickedByCollider(*shape) == &object) {
            shapes.push_back(shape);
        }
    }
    const auto area = [](const engine::Collider2D* shape) { return shape->Bounds().width * shape->Bounds().height; };
    std::stable_sort(shapes.begin(), shapes.end(), [&area](const auto* a, const auto* b) { return area(a) > area(b); });
    return shapes;
}

bool OnTheScreen(engine::Vector2 point)
{
    return point.x >= 0 && point.y >= 0 && point.x < static_cast<float>(engine::Screen::Width())
        && point.y < static_cast<float>(engine::Screen::Height());
}

// The grid's points over the rectangle, its middle first and then outwards.
std::vector<engine::Vector2> PointsFromTheMiddle(const engine::Rect& bounds)
{
    constexpr int grid = 7;
    std::vector<engine::Vector2> points;
    for (int row = 0; row < grid; ++row) {
        for (int column = 0; column < grid; ++column) {
            const float across = (static_cast<float>(column) + 0.5f) / grid;
            const float down = (static_cast<float>(row) + 0.5f) / grid;
            points.push_back({bounds.x + bounds.width * across, bounds.y + bounds.height * down});
        }
    }
    const engine::Vector2 middle = bounds.Center();
    std::stable_sort(points.begin(), points.end(),
        [middle](engine::Vector2 a, engine::Vector2 b) { return (a - middle).SqrMagnitude() < (b - middle).SqrMagnitude(); });
    return points;
}

bool IsWithin(const engine::GameObject* hit, const engine::GameObject& element)
{
    for (; hit != nullptr; hit = hit->Parent()) {
        if (hit == &element) {
            return true;
        }
    }
    return false;
}

// Where a tap picks the object, as the map's touch controller picks, in the
// camera's screen pixels: the middle of its largest shape, or else the point
// of a grid over that shape nearest its middle that the object takes on the
// screen, not a neighbour standing in front of it nor the UI over the map.
std::optional<engine::Vector2> TapScreenPoint(MapBase& map, const MapObject& object, const engine::Camera& camera)
{
    IsoBaseTouchController* touch = map.TouchController.Get();
    if (touch == nullptr) {
        return std::nullopt;
    }
    const engine::EventSystem* events = engine::EventSystem::Current();
    for (const engine::Collider2D* shape : OwnShapes(object)) {
        for (const engine::Vector2 point : PointsFromTheMiddle(shape->Bounds())) {
            const engine::Vector2 screen = camera.WorldToScreenPoint({point.x, point.y, 0}).XY();
            // A HUD button or a panel over the map takes the press before the map sees it.
            if (shape->OverlapPoint(point) && OnTheScreen(screen) && (events == nullptr || !events->IsPointerOverUI(screen))
                && touch->PickAt(point) == &object) {
                return screen;
            }
        }
    }
    return std::nullopt;
}

engine::GameObject* FindShown(std::string_view path)
{
    for (engine::GameObject* root : engine::SceneManager::RootObjects()) {
        if (engine::GameObject* found = FindShownUnder(*root, path)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

bool GameInputScriptView::IsMapShown() const
{
    // The preloader fades out over the map after loading: until it is gone the map is not in sight.
    PreloaderScreen* preloader = Game::Preloader();
    bool preloaderGone = preloader == nullptr || !preloader->GetGameObject().ActiveSelf();
    return Game::IsLoaded.Value() && preloaderGone && Game::MapLoader != nullptr && Game::MapLoader->IsMapShown()
        && Game::Map() != nullptr;
}

std::optional<engine::Vector2> GameInputScriptView::CellScreenPoint(engine::Vector2 cell) const
{
    if (!IsMapShown()) {
        return std::nullopt;
    }
    IsoCell isoCell{static_cast<int>(std::lround(cell.x)), static_cast<int>(std::lround(cell.y))};
    auto point = Game::Map()->ScreenPointOfCell(isoCell);
    return point ? std::optional(FromBottomLeft(*point)) : std::nullopt;
}

std::optional<engine::IInputScriptView::MapObjectSight> GameInputScriptView::MapObjectOnScreen(std::string_view name) const
{
    MapBase* map = IsMapShown() ? Game::Map() : nullptr;
    const IsoViewPort* viewPort = map != nullptr ? map->ViewPort.Get() : nullptr;
    const engine::Camera* camera = viewPort != nullptr ? viewPort->Camera() : nullptr;
    if (camera == nullptr) {
        return std::nullopt;
    }
    for (const MapObject* object : map->MapObjects()) {
        if (!IsNamed(*object, name) || !object->IsTouchAvailable()) {
            continue;
        }
        if (const std::optional<engine::Vector2> tap = TapScreenPoint(*map, *object, *camera)) {
            return MapObjectSight{FromBottomLeft(*tap), FromBottomLeft(camera->WorldToScreenPoint(object->WorldPosition()).XY())};
        }
    }
    return std::nullopt;
}

std::optional<engine::Rect> GameInputScriptView::UiElementScreenRect(std::string_view path) const
{
    engine::GameObject* element = FindShown(path);
    return element != nullptr ? ShownPart(*element) : std::nullopt;
}

std::optional<engine::Vector2> GameInputScriptView::UiElementTapPoint(std::string_view path) const
{
    engine::GameObject* element = FindShown(path);
    const std::optional<engine::Rect> shown = element != nullptr ? ShownPart(*element) : std::nullopt;
    if (!shown) {
        return std::nullopt;
    }
    if (const engine::EventSystem* events = engine::EventSystem::Current()) {
        for (const engine::Vector2 point : PointsFromTheMiddle(*shown)) {
            const std::vector<engine::RaycastResult> hits = events->RaycastAll(FromBottomLeft(point));
            if (!hits.empty() && IsWithin(hits.front().GameObject(), *element)) {
                return point;
            }
        }
    }
    return shown->Center();
}

std::optional<engine::Rect> GameInputScriptView::ScreenRect(const engine::GameObject& element)
{
    auto* rect = element.GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        return std::nullopt;
    }
    engine::Canvas::ForceUpdateCanvases();
    engine::Canvas* canvas = rect->GetComponentInParent<engine::Canvas>();
    engine::Vector2 low{INFINITY, INFINITY};
    engine::Vector2 high{-INFINITY, -INFINITY};
    for (engine::Vector3 corner : rect->WorldCorners()) {
        engine::Vector2 point = FromBottomLeft(canvas != nullptr ? canvas->WorldToScreenPoint(corner) : corner.XY());
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return engine::Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

std::optional<engine::Rect> GameInputScriptView::ClipRect(const engine::GameObject& node, const engine::RectMask2D& mask)
{
    const std::optional<engine::Rect> whole = ScreenRect(node);
    const auto* rect = node.GetComponent<engine::RectTransform>();
    const engine::Rect local = rect != nullptr ? rect->LocalRect() : engine::Rect{};
    if (!whole || local.width <= 0 || local.height <= 0) {
        return whole;
    }
    // The padding shrinks (or, negative, widens) the rectangle; screen rows run downwards.
    const float across = whole->width / local.width;
    const float down = whole->height / local.height;
    const engine::RectOffset& padding = mask.Padding();
    return engine::Rect{whole->x + padding.Left * across, whole->y + padding.Top * down,
        whole->width - padding.Horizontal() * across, whole->height - padding.Vertical() * down};
}

std::optional<engine::Rect> GameInputScriptView::ShownPart(const engine::GameObject& element)
{
    std::optional<engine::Rect> shown = ScreenRect(element);
    // A list's mask hides what lies past its viewport from the eye and from the pointer alike.
    for (const engine::GameObject* node = element.Parent(); shown && node != nullptr; node = node->Parent()) {
        const auto* clip = node->GetComponent<engine::RectMask2D>();
        if (clip == nullptr) {
            continue;
        }
        const std::optional<engine::Rect> mask = ClipRect(*node, *clip);
        if (!mask) {
            continue;
        }
        const float left = std::max(shown->x, mask->x);
        const float top = std::max(shown->y, mask->y);
        const float right = std::min(shown->XMax(), mask->XMax());
        const float bottom = std::min(shown->YMax(), mask->YMax());
        shown = right > left && bottom > top ? std::optional(engine::Rect{left, top, right - left, bottom - top}) : std::nullopt;
    }
    return shown;
}

std::optional<std::string> GameInputScriptView::UiElementText(std::string_view path) const
{
    engine::GameObject* element = FindShown(path);
    if (element == nullptr) {
        return std::nullopt;
    }
    // A map object without art reads as the name over its shape, not as the texts of its bubbles.
    if (const auto* shape = element->GetComponent<engine::ShapeRenderer>();
        shape != nullptr && shape->IsActiveAndEnabled() && !shape->Label.empty()) {
        return shape->Label;
    }
    if (const auto* text = element->GetComponentInChildren<engine::Text>()) {
        return text->GetText();
    }
    // A picture without art reads as the label of the tile that stands in for it.
    const auto* picture = element->GetComponent<engine::Image>();
    if (picture == nullptr || !picture->GetSprite()) {
        return std::nullopt;
    }
    const auto standIn = engine::SpriteStandIn::FromPath(picture->GetSprite()->PicturePath);
    return standIn ? std::optional(standIn->Label) : std::nullopt;
}

std::vector<std::string> GameInputScriptView::WindowFaults(std::string_view className) const
{
    WindowsController* windows = Game::Windows();
    const std::vector<AbstractWindow*> open = windows != nullptr ? windows->OpenWindows() : std::vector<AbstractWindow*>{};
    if (open.empty()) {
        return {"no window is open"};
    }
    const AbstractWindow& top = *open.back();
    // The class itself: some windows add their opening's kind to the name they log.
    const std::string topClass = AbstractWindow::ClassNameOf(typeid(top));
    if (topClass != className) {
        return {"the top window is " + topClass};
    }
    return WindowSightCheck::FaultsOf(top);
}
