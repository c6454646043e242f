#include "IsoEngine/IsoObjectContainer.h"

#include "IsoEngine/IsoTileMatrix.h"
#include "IsoEngine/IsoTileMatrixOLD.h"
#include "IsoEngine/IsoViewPort.h"
#include "IsoEngine/IsoWorld.h"
#include "Core/BasePrefabs.h"
#include "Game.h"
#include "GameLogger.h"
#include "Map/MapBase.h"
#include "User/UserData.h"

#include "engine/scene/SortingGroup.h"

#include <algorithm>
#include <string>

namespace {

std::string CurrentMapIdText()
{
    const MapBase* map = Game::Map();
    return map != nullptr ? std::to_string(map->Id()) : std::string{};
}

TileBaseType SceneTileType(const Tile& tile)
{
    const auto* prefabs = Game::BasePrefabs.Get();
    return prefabs != nullptr ? prefabs->GetTileBaseType(tile) : TileBaseType::Unknown;
}

} // namespace

void IsoObjectContainer::AddChild(IsoObject& isoObject, bool render)
{
    if (TileMatrix && isoObject.IsRepresentInMatrix()) {
        TileMatrix->AddChild(isoObject);
    }
    if (std::find(Children.begin(), Children.end(), &isoObject) == Children.end()) {
        Children.push_back(&isoObject);
    }
    if (render && Renderer() != nullptr) {
        Renderer()->Render(isoObject);
    }
}

void IsoObjectContainer::RemoveChild(IsoObject& isoObject)
{
    if (isoObject.Disposed) {
        return;
    }
    ForgetChild(isoObject);
    engine::Object::Destroy(&isoObject.GetGameObject());
}

void IsoObjectContainer::ForgetChild(IsoObject& isoObject)
{
    if (TileMatrix) {
        TileMatrix->RemoveChild(isoObject);
    }
    const auto found = std::find(Children.begin(), Children.end(), &isoObject);
    if (found == Children.end()) {
        return;
    }
    Children.erase(found);
    if (Renderer() != nullptr) {
        Renderer()->OnRemoveChild(isoObject);
    }
}

bool IsoObjectContainer::CanAddChild(const IsoObject& isoObject, IsoCell toPoint) const
{
    if (isoObject.CanMoveThroughOther) {
        return true;
    }
    if (!TileMatrix) {
        return false;
    }
    // Every cell of the footprint is tested: a missing cell passes only for
    // objects that need no ground, and never hides an occupied one.
    const IsoCell low = IsoGrid::FootprintMin(toPoint, isoObject.Size);
    for (int x = low.x; x <= toPoint.x; ++x) {
        for (int y = low.y; y <= toPoint.y; ++y) {
            if (!TileMatrix->IsTileExist(x, y)) {
                if (isoObject.NeedTileCheck()) {
                    return false;
                }
                continue;
            }
            if (!IsTileFree({x, y}, &isoObject)) {
                return false;
            }
        }
    }
    return true;
}

bool IsoObjectContainer::IsTileFree(IsoCell pos, const IsoObject* target) const
{
    if (!TileMatrix || !TileMatrix->IsTileExist(pos)) {
        return target != nullptr && !target->NeedTileCheck();
    }
    if (target != nullptr && target->MovableLogic() != nullptr) {
        if (TileMatrix->IsTileWithObjects(pos)) {
            for (const IsoObject* other : TileMatrix->GetTileObjects(pos)) {
                if (other != target && other->IsShowed() && !other->CanMoveThrow()) {
                    return false;
                }
            }
        }
        return target->CanPlaceOnTileType(TileMatrix->GetTileType(pos));
    }
    if (TileMatrix->IsTileWithObjects(pos)) {
        return false;
    }
    return target != nullptr && target->CanPlaceOnTileType(TileMatrix->GetTileType(pos));
}

std::vector<IsoCell> IsoObjectContainer::GetAvailablePositions(
    const IsoObject& isoObject, std::optional<IsoCell> nearPosition, bool firstAvailable, bool visibleOnly) const
{
    std::vector<IsoCell> found;
    if (!TileMatrix) {
        return found;
    }
    if (nearPosition && ScanNear(isoObject, *nearPosition, firstAvailable, visibleOnly, found)) {
        return found;
    }
    for (int x = TileMatrix->MinTile.x; x <= TileMatrix->MaxTile.x; ++x) {
        for (int y = TileMatrix->MinTile.y; y <= TileMatrix->MaxTile.y; ++y) {
            if (PassesSearch(isoObject, {x, y}, visibleOnly)) {
                found.push_back({x, y});
                if (firstAvailable) {
                    return found;
                }
            }
        }
    }
    return found;
}

bool IsoObjectContainer::ScanNear(const IsoObject& isoObject, IsoCell nearPosition, bool firstAvailable,
    bool visibleOnly, std::vector<IsoCell>& found) const
{
    // Squares of growing radius, clipped to the matrix so that squares
    // reaching past the left or bottom edge still yield their inside cells.
    const IsoCell low = TileMatrix->MinTile;
    const IsoCell high = TileMatrix->MaxTile;
    for (int i = 0; i < TileMatrix->Width(); i += 2) {
        for (int x = std::max(nearPosition.x - i, low.x); x <= std::min(nearPosition.x + i, high.x); ++x) {
            for (int y = std::max(nearPosition.y - i, low.y); y <= std::min(nearPosition.y + i, high.y); ++y) {
                if (PassesSearch(isoObject, {x, y}, visibleOnly)) {
                    found.push_back({x, y});
                    if (firstAvailable) {
                        return true;
                    }
                }
            }
        }
    }
    return false;
}

bool IsoObjectContainer::PassesSearch(const IsoObject& isoObject, IsoCell cell, bool visibleOnly) const
{
    if (!CanAddChild(isoObject, cell)) {
        return false;
    }
    if (!visibleOnly) {
        return true;
    }
    const auto* world = GetComponentInParent<IsoWorld>(true);
    const auto* viewPort = world != nullptr ? world->ViewPort.Get() : nullptr;
    return viewPort != nullptr && viewPort->IsSignOfCamera(TileMatrix->GetCellCenterWorld(cell));
}

void IsoObjectContainer::EnableDisableObjects(bool enable)
{
    if (auto* objects = ObjectsContainer.Get()) {
        objects->SetActive(enable);
    }
}

void IsoObjectContainer::Awake()
{
    const std::string mapId = CurrentMapIdText();
    ObjectsContainer = GetGameObject().Find("ObjectsContainer");
    if (!ObjectsContainer) {
        GameLogger::error("ObjectsContainer not found in '" + GetGameObject().Name() + "' (map_" + mapId + ")");
    }
    const auto* matrixNode = GetGameObject().Find("Grid/Matrix");
    Tilemap = matrixNode != nullptr ? matrixNode->GetComponent<engine::Tilemap>() : nullptr;
    if (!Tilemap) {
        // Without its matrix the container cannot place anything; it stays empty.
        GameLogger::error("Matrix not found in '" + GetGameObject().Name() + "' (map_" + mapId + ")");
        return;
    }
    Tilemap->SetDrawn(MatrixVisible);
    TileMatrix = CreateTileMatrix();
    TileMatrix->Load();
}

std::unique_ptr<IsoTileMatrixAbstract> IsoObjectContainer::CreateTileMatrix()
{
    if (Game::User && Game::User->IslandOptimization) {
        return std::make_unique<IsoTileMatrix>(Tilemap.Get(), SceneTileType);
    }
    return std::make_unique<IsoTileMatrixOLD>(Tilemap.Get(), SceneTileType);
}

engine::GameObject& IsoObjectContainer::NewIsoObjectNode()
{
    auto& node = engine::GameObject::Create("IsoObject", ObjectsContainer.Get());
    node.AddComponent<engine::SortingGroup>();
    return node;
}

void IsoObjectContainer::PrepareIsoObject(IsoObject& isoObject, IsoCell size)
{
    auto* group = isoObject.GetComponent<engine::SortingGroup>();
    group->SetSortingLayerName("Default");
    group->SetSortingOrder(isoObject.SortingOrder());
    isoObject.SortingGroup = group;
    isoObject.Init(size, this);
}
