/*
 * Keeps the child list, the tile matrix and the depth renderer of a container in step, and answers
 * where an object may stand. Awake looks up the nodes and builds the matrix; until that has
 * succeeded TileMatrix is null, and the methods here test for it. A search for positions runs from
 * GetAvailablePositions through FreeCellSearch to CanAddChild, which puts each existing footprint
 * cell to the virtual IsTileFree, so an override there changes every placement answer. Children
 * holds raw pointers, which ForgetChild takes out before RemoveChild destroys the node.
 */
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
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Used only in the error messages of Awake, so a missing map blanks the id instead of stopping the
// report.
std::string CurrentMapIdText()
{
    const MapBase* map = Game::Map();
    return map != nullptr ? std::to_string(map->Id()) : std::string{};
}

// One search for free positions. Whether a cell passes is worked out once:
// the near squares come back over the same cells again and again.
class FreeCellSearch {
public:
    // Dereferences TileMatrix, so the caller must have checked it. The search keeps references to
    // its arguments and remembers verdicts without ever refreshing them: use one instance per
    // query and do not change the matrix or the objects meanwhile.
    FreeCellSearch(
        const IsoObjectContainer& container, const IsoObject& isoObject, bool firstAvailable, bool visibleOnly)
        : _container(container), _matrix(*container.TileMatrix), _isoObject(isoObject),
          _firstAvailable(firstAvailable), _visibleOnly(visibleOnly),
          _viewPort(visibleOnly ? ViewPortOf(container) : nullptr)
    {
        // Both ends are inclusive: MinTile.x = -3 and MaxTile.x = 4 give 8 columns. Widening
        // before the subtraction keeps extreme bounds from overflowing int.
        const long long columns = static_cast<long long>(_matrix.MaxTile.x) - _matrix.MinTile.x + 1;
        const long long rows = static_cast<long long>(_matrix.MaxTile.y) - _matrix.MinTile.y + 1;
        // For an empty or too large matrix _columns stays 0, which Passes takes as the sign that
        // nothing is remembered.
        if (columns > 0 && rows > 0 && columns * rows <= MAX_REMEMBERED_CELLS) {
            _columns = columns;
            _verdicts.assign(static_cast<std::size_t>(columns * rows), Verdict::Unknown);
        }
    }

    // Squares of growing radius, clipped to the matrix so that squares
    // reaching past the left or bottom edge still yield their inside cells.
    // When only the first cell is wanted, a square's inner part, searched in
    // vain the round before, is stepped over. True once the search is over.
    bool ScanNear(IsoCell nearPosition, std::vector<IsoCell>& found)
    {
        const long long nearX = nearPosition.x;
        const long long nearY = nearPosition.y;
        // The radius grows by 2, so the squares are 1, 5, 9 cells wide. The matrix width bounds
        // it, and cells of a tall matrix beyond that radius are left to ScanAll. When all cells
        // are wanted, nothing is stepped over and a near cell is appended again by each larger
        // square.
        for (int i = 0; i < _matrix.Width(); i += 2) {
            // The first round gives -2 and skips nothing; radius 4 gives 2, the radius already
            // searched. The value -1 turns skipping off.
            const long long inner = _firstAvailable ? i - 2 : -1;
            const long long lastX = std::min<long long>(nearX + i, _matrix.MaxTile.x);
            const long long lastY = std::min<long long>(nearY + i, _matrix.MaxTile.y);
            for (long long x = std::max<long long>(nearX - i, _matrix.MinTile.x); x <= lastX; ++x) {
                const bool besideInner = inner >= 0 && std::llabs(x - nearX) <= inner;
                for (long long y = std::max<long long>(nearY - i, _matrix.MinTile.y); y <= lastY; ++y) {
                    if (besideInner && std::llabs(y - nearY) <= inner) {
                        // Jumps to the last inner cell, and the loop's own increment then leaves
                        // it. With nearY = 10 and inner = 2, the column goes from y = 8 straight
                        // to 13.
                        y = nearY + inner;
                        continue;
                    }
                    if (Take({static_cast<int>(x), static_cast<int>(y)}, found)) {
                        return true;
                    }
                }
            }
        }
        return false;
    }

    // Every cell of the matrix, x outer, y inner.
    void ScanAll(std::vector<IsoCell>& found)
    {
        for (long long x = _matrix.MinTile.x; x <= _matrix.MaxTile.x; ++x) {
            for (long long y = _matrix.MinTile.y; y <= _matrix.MaxTile.y; ++y) {
                if (Take({static_cast<int>(x), static_cast<int>(y)}, found)) {
                    return;
                }
            }
        }
    }

private:
    // Four million cells of a byte: wider matrices work every visit out anew.
    static constexpr long long MAX_REMEMBERED_CELLS = 1LL << 22;
    enum class Verdict : std::uint8_t { Unknown, Passes, Fails };

    // Null when there is no world above the container or it has no view port; Test then rejects
    // every cell of a search limited to visible ones.
    static const IsoViewPort* ViewPortOf(const IsoObjectContainer& container)
    {
        const auto* world = container.GetComponentInParent<IsoWorld>(true);
        return world != nullptr ? world->ViewPort.Get() : nullptr;
    }

    // Appends a passing cell; true when that ends the search.
    bool Take(IsoCell cell, std::vector<IsoCell>& found)
    {
        if (!Passes(cell)) {
            return false;
        }
        found.push_back(cell);
        return _firstAvailable;
    }

    // Expects a cell inside the matrix bounds, because the index is not checked. Both scans clip
    // their loops to guarantee that.
    bool Passes(IsoCell cell)
    {
        if (_columns == 0) {
            return Test(cell);
        }
        const long long column = cell.x - static_cast<long long>(_matrix.MinTile.x);
        const long long row = cell.y - static_cast<long long>(_matrix.MinTile.y);
        // Row by row: with MinTile (-3, -2) and 8 columns, cell (1, 0) is column 4 of row 2, index
        // 20.
        Verdict& verdict = _verdicts[static_cast<std::size_t>(row * _columns + column)];
        if (verdict == Verdict::Unknown) {
            verdict = Test(cell) ? Verdict::Passes : Verdict::Fails;
        }
        return verdict == Verdict::Passes;
    }

    // Visibility is judged by the centre of the anchor cell alone, not by the whole footprint.
    bool Test(IsoCell cell) const
    {
        if (!_container.CanAddChild(_isoObject, cell)) {
            return false;
        }
        return !_visibleOnly || (_viewPort != nullptr && _viewPort->IsSignOfCamera(_matrix.GetCellCenterWorld(cell)));
    }

    const IsoObjectContainer& _container;
    const IsoTileMatrixAbstract& _matrix;
    const IsoObject& _isoObject;
    bool _firstAvailable;
    bool _visibleOnly;
    const IsoViewPort* _viewPort;
    long long _columns = 0;
    std::vector<Verdict> _verdicts;
};

} // namespace

// May be called again for a child already listed: the list keeps one entry, while the matrix and
// the renderer are told anew. An object not represented in the matrix is still listed and
// rendered, but does not occupy cells through this call.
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

// The child is forgotten first, while it is still alive, so that the matrix, the list and the
// renderer never work on a destroyed object. Disposed objects are left alone.
void IsoObjectContainer::RemoveChild(IsoObject& isoObject)
{
    if (isoObject.Disposed) {
        return;
    }
    ForgetChild(isoObject);
    engine::Object::Destroy(&isoObject.GetGameObject());
}

// The matrix is cleared even for an object that is not listed. The renderer hears only of listed
// ones, so a repeated call does not start a second depth pass.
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

// toPoint is the maximum corner: an object of 2 by 3 cells at (5, 5) covers x 4 to 5 and y 3 to 5.
// One failing cell rejects the whole position. Objects with CanMoveThroughOther are accepted
// before any test, even off the grid or without a matrix.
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

// Two rules apply. A target with movable logic is stopped only by other objects that are shown and
// not CanMoveThrow, so it does not block itself; for a target without it, any object on the cell
// blocks. Both must also accept the ground kind. A null target gets false on every path.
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

// Empty without a matrix. With firstAvailable the result holds at most one cell, from the smallest
// square that has a fitting one. Otherwise the near cells come first and ScanAll adds them again,
// so callers must expect duplicates.
std::vector<IsoCell> IsoObjectContainer::GetAvailablePositions(
    const IsoObject& isoObject, std::optional<IsoCell> nearPosition, bool firstAvailable, bool visibleOnly) const
{
    std::vector<IsoCell> found;
    if (!TileMatrix) {
        return found;
    }
    FreeCellSearch search(*this, isoObject, firstAvailable, visibleOnly);
    if (nearPosition && search.ScanNear(*nearPosition, found)) {
        return found;
    }
    search.ScanAll(found);
    return found;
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
    // A missing node is only logged here: the matrix is still built, and EnableDisableObjects does
    // nothing.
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
    // The factory is virtual, so a subclass can supply its own matrix; Load is called here and
    // need not be repeated there.
    TileMatrix = CreateTileMatrix();
    TileMatrix->Load();
}

// Handed to the matrix as a plain function, hence static. Without the base prefabs each tile
// counts as Unknown.
TileBaseType IsoObjectContainer::SceneTileType(const Tile& tile)
{
    const auto* prefabs = Game::BasePrefabs.Get();
    return prefabs != nullptr ? prefabs->GetTileBaseType(tile) : TileBaseType::Unknown;
}

// The user's flag is read once, when Awake builds the matrix; changing it later does not swap an
// existing one. Without a user the choice falls on IsoTileMatrixOLD.
std::unique_ptr<IsoTileMatrixAbstract> IsoObjectContainer::CreateTileMatrix()
{
    if (Game::User && Game::User->IslandOptimization) {
        return std::make_unique<IsoTileMatrix>(Tilemap.Get(), SceneTileType);
    }
    return std::make_unique<IsoTileMatrixOLD>(Tilemap.Get(), SceneTileType);
}

// The sorting group must be added here, since PrepareIsoObject uses it without a null test.
engine::GameObject& IsoObjectContainer::NewIsoObjectNode()
{
    auto& node = engine::GameObject::Create("IsoObject", ObjectsContainer.Get());
    node.AddComponent<engine::SortingGroup>();
    return node;
}

// Runs after the component exists, so an overridden SortingOrder is the one applied. Init comes
// last and can rely on SortingGroup being set.
void IsoObjectContainer::PrepareIsoObject(IsoObject& isoObject, IsoCell size)
{
    auto* group = isoObject.GetComponent<engine::SortingGroup>();
    group->SetSortingLayerName("Default");
    group->SetSortingOrder(isoObject.SortingOrder());
    isoObject.SortingGroup = group;
    isoObject.Init(size, this);
}
