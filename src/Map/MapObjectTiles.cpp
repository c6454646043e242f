/*
 * Shows a green or a red footprint grid under a map object and can tint the object to match. Init
 * stores the object and its container, starts both grid loads and subscribes to position changes;
 * every later callback reaches the component through a handle. A grid arrives hidden and scaled to
 * the map's cells, and if its art is an empty shape, the footprint is drawn into it. SetActive
 * then picks which grid is visible, and OnDestroy takes the tint off again.
 */
#include "Map/MapObjectTiles.h"

#include "Core/AssetsManager/AssetManagerLocal.h"
#include "IsoEngine/IsoTileMatrixAbstract.h"
#include "IsoEngine/IsoObject.h"
#include "IsoEngine/IsoObjectContainer.h"
#include "Map/MapBase.h"
#include "Map/MapPlaceholders.h"
#include "Utils/AnimationController/AbstractAnimationController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/ShapeRenderer.h"

#include <stdexcept>

namespace {

constexpr engine::Color TilesFree{0, 1, 0, 1};
constexpr engine::Color TilesTaken{1, 0, 0, 1};
constexpr engine::Color TilesNone{1, 1, 1, 1};
// The two part-transparent colours, alpha 0.55, fill a drawn footprint; the opaque ones above tint
// the object's art.
constexpr engine::Color GridPlaceholderFree{0.25f, 0.85f, 0.3f, 0.55f};
constexpr engine::Color GridPlaceholderTaken{0.95f, 0.25f, 0.2f, 0.55f};
// Just under the edited object, which the editor draws at 110.
constexpr int PLACEHOLDER_SORTING_ORDER = 109;

std::exception_ptr TilesError(const std::string& what) { return std::make_exception_ptr(std::runtime_error(what)); }

} // namespace

// Width 1 with green gives "map_anim/grid3_gr"; width 3 without it gives "map_anim/grid5_red".
std::string MapObjectTiles::GridAssetPath(int width, bool green)
{
    return std::string("map_anim/") + (width == 1 ? "grid3" : "grid5") + (green ? "_gr" : "_red");
}

engine::Promise<void> MapObjectTiles::Init(IsoObject* mapObject)
{
    MapObject = mapObject;
    world = mapObject != nullptr ? mapObject->Container() : nullptr;
    auto* map = dynamic_cast<MapBase*>(world);
    // A null object leaves world null too, and the cast of a null pointer is null, so one test
    // covers a missing object, a container that is no map and a map without a grid.
    if (MapObject == nullptr || map == nullptr || map->TileMatrix == nullptr) {
        return engine::Promise<void>::Rejected(TilesError("The tiles have no object or no map"));
    }
    const float scale = world->TileMatrix->Grid().CellSize().x;
    const int width = MapObject->Size.x;
    // With cells 2 units wide, a one-cell object gets 2 * -0.25 = -0.5, and every other width gets
    // 2 * -0.75 = -1.5.
    const float dy = scale * (width == 1 ? -0.25f : -0.75f);
    engine::Promise<void> green = LoadGrid(map->AssetManagerLocal, true, scale, dy);
    engine::Promise<void> red = LoadGrid(map->AssetManagerLocal, false, scale, dy);
    engine::Handle<MapObjectTiles> self(this);
    _positionSubscription = MapObject->OnChangePositionEvent.Subscribe([self] {
        if (MapObjectTiles* tiles = self.Get()) {
            tiles->OnChangePosition();
        }
    });
    // The event only reports changes, so the position is copied once here; otherwise the grids of
    // an object that has not moved yet would stay where the component was created.
    return engine::Promise<void>::All({green, red}).Then([self] {
        if (MapObjectTiles* tiles = self.Get()) {
            tiles->OnChangePosition();
        }
    });
}

engine::Promise<void> MapObjectTiles::LoadGrid(AssetManagerLocal& assets, bool green, float scale, float dy)
{
    engine::Handle<MapObjectTiles> self(this);
    const std::string path = GridAssetPath(MapObject->Size.x, green);
    return assets.Create(path, &GetGameObject())
        .Then([self, green, scale, dy, path](const engine::Handle<engine::GameObject>& grid) {
            MapObjectTiles* tiles = self.Get();
            // The throw rejects the promise returned to Init. It covers missing art as well as a
            // component destroyed during the load.
            if (!grid || tiles == nullptr) {
                throw std::runtime_error("No tiles art " + path);
            }
            engine::Transform& transform = grid->GetTransform();
            transform.SetLocalPosition({0, dy, 0});
            transform.SetLocalScale({scale, scale, transform.LocalScale().z});
            // Both grids would overlap if they arrived visible; SetActive shows one of them.
            grid->SetActive(false);
            tiles->FillPlaceholder(*grid, green, dy);
            (green ? tiles->backGreen : tiles->backRed) = grid;
        });
}

void MapObjectTiles::RegisterPlaceholderArt()
{
    // Two widths are enough, because every width other than 1 shares the grid5 names: 2 widths
    // times 2 colours cover all four paths.
    for (const int width : {1, 2}) {
        for (const bool green : {true, false}) {
            const std::string path = GridAssetPath(width, green);
            if (!engine::Resources::Contains(path)) {
                engine::Resources::Register(path, [](engine::GameObject& root) { root.AddComponent<engine::ShapeRenderer>(); });
            }
        }
    }
}

void MapObjectTiles::FillPlaceholder(engine::GameObject& grid, bool green, float dy) const
{
    auto* shape = grid.GetComponent<engine::ShapeRenderer>();
    const auto* container = world;
    // Only an empty shape is filled. Art without a shape renderer, or with polygons of its own,
    // stays as it came.
    if (shape == nullptr || !shape->Polygons.empty() || container == nullptr || container->TileMatrix == nullptr) {
        return;
    }
    MapPlaceholders::Fill(*shape, container->TileMatrix->Grid(), MapObject->Size,
        {MapPlaceholders::Shape::Flat, green ? GridPlaceholderFree : GridPlaceholderTaken, {}});
    // The art sits below the object's pivot; the footprint starts at the pivot.
    for (engine::Renderable::Polygon& polygon : shape->Polygons) {
        for (engine::Vector2& point : polygon.Points) {
            point.y -= dy;
        }
    }
    shape->SetSortingOrder(PLACEHOLDER_SORTING_ORDER);
}

void MapObjectTiles::OnChangePosition()
{
    // The local position is copied unchanged, so the tiles line up only while their parent has the
    // same transform as the object's parent.
    if (MapObject != nullptr) {
        GetGameObject().GetTransform().SetLocalPosition(MapObject->GetGameObject().GetTransform().LocalPosition());
    }
}

// isActive means the object may stand here, not that the grid is visible: false shows the red
// grid. A grid that is still loading is skipped and later arrives hidden, so call this after
// Init's promise has resolved.
void MapObjectTiles::SetActive(bool isActive, bool changeObjectColor)
{
    if (backGreen) {
        backGreen->SetActive(isActive);
    }
    if (backRed) {
        backRed->SetActive(!isActive);
    }
    if (!changeObjectColor || MapObject == nullptr) {
        return;
    }
    if (AbstractAnimationController* controller = MapObject->AnimationController.Get()) {
        controller->SetColor(isActive ? TilesFree : TilesTaken);
    }
}

void MapObjectTiles::OnDestroy()
{
    _positionSubscription.Dispose();
    if (MapObject == nullptr) {
        return;
    }
    if (AbstractAnimationController* controller = MapObject->AnimationController.Get()) {
        controller->SetColor(TilesNone);
    }
}
