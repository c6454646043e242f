#include "GameInputScriptView.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapLoader.h"
#include "PreloaderScreen.h"

#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace {

// The camera and the canvases count y upwards from the bottom, the script downwards from the top.
engine::Vector2 FromBottomLeft(engine::Vector2 point)
{
    return {point.x, static_cast<float>(engine::Screen::Height()) - point.y};
}

// The first shown object named `name` at any depth below `node`, depth first.
engine::GameObject* FindShownNamed(const engine::GameObject& node, std::string_view name)
{
    for (engine::GameObject* child : node.Children()) {
        if (!child->ActiveSelf()) {
            continue;
        }
        if (child->Name() == name) {
            return child;
        }
        if (engine::GameObject* found = FindShownNamed(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

engine::GameObject* FindShownFromRoot(std::string_view path)
{
    std::string_view first = path.substr(0, path.find('/'));
    for (engine::GameObject* root : engine::SceneManager::RootObjects()) {
        engine::GameObject* found = nullptr;
        if (root->Name() == first) {
            found = first.size() == path.size() ? root : root->Find(path.substr(first.size() + 1));
        }
        if (found == nullptr) {
            found = root->Find(path);
        }
        if (found != nullptr && found->ActiveInHierarchy()) {
            return found;
        }
    }
    return nullptr;
}

// A path of two names or more may also start at any shown object, so that a
// panel made deep under its host is reached by its own name.
engine::GameObject* FindShown(std::string_view path)
{
    if (engine::GameObject* found = FindShownFromRoot(path)) {
        return found;
    }
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos) {
        return nullptr;
    }
    for (engine::GameObject* root : engine::SceneManager::RootObjects()) {
        engine::GameObject* start = root->ActiveSelf() ? FindShownNamed(*root, path.substr(0, slash)) : nullptr;
        engine::GameObject* found = start != nullptr ? start->Find(path.substr(slash + 1)) : nullptr;
        if (found != nullptr && found->ActiveInHierarchy()) {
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

std::optional<engine::Rect> GameInputScriptView::UiElementScreenRect(std::string_view path) const
{
    engine::GameObject* element = FindShown(path);
    auto* rect = element != nullptr ? element->GetComponent<engine::RectTransform>() : nullptr;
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
