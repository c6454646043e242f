/*
 * Supplies the separate steps of the bomber's offer: choosing a visible cell for him near a group
 * of objects, zooming in, exploding, removing the objects in a quick ripple and showing the drop.
 * The steps keep no state between them and return promises where they take time, so the caller
 * decides their order. Delayed work holds objects through handles, because they may leave the map
 * while it waits.
 */
#include "Map/Offers/BomberOfferSteps.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "IsoEngine/IsoTileMatrixAbstract.h"
#include "IsoEngine/IsoViewPort.h"
#include "IsoEngine/PathFinder.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/BomberJack.h"
#include "Map/ObjectAnimHelper.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "User/Map/UserMapObject.h"
#include "Utils/AnimationController/AbstractAnimationController.h"

#include "engine/core/Waits.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Physics2D.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <unordered_set>

namespace {

// The map objects standing on the cells of the wave around the centre, each once.
std::vector<const IsoObject*> BomberNearObjects(const IsoTileMatrixAbstract& matrix, IsoCell centre)
{
    std::vector<const IsoObject*> near;
    std::unordered_set<const IsoObject*> seen;
    PathFinder::getWaveFromTargets(
        {centre},
        [&matrix, &near, &seen](IsoCell cell, int layer) {
            if (!matrix.IsTileExist(cell)) {
                return false;
            }
            for (const IsoObject* object : matrix.GetTileObjects(cell)) {
                // An object that covers several cells turns up on each of them, so `seen` lets
                // only its first appearance through.
                if (dynamic_cast<const MapObject*>(object) != nullptr && seen.insert(object).second) {
                    near.push_back(object);
                }
            }
            // Objects on a cell are collected before this test, so those on the layer equal to
            // NEAR_WAVE_ITERATIONS still count.
            return layer < BomberOfferSteps::NEAR_WAVE_ITERATIONS;
        },
        false, true);
    return near;
}

// An object at or beyond the cell in both coordinates hides a bomber there
// when a collider under the cell's top lies between the top's depth and the
// object's. The colliders under the top are gathered once per cell into `hits`.
bool BomberCellCovered(const IsoTileMatrixAbstract& matrix, IsoCell cell, const std::vector<const IsoObject*>& near,
                       std::vector<engine::Collider2D*>& hits)
{
    const engine::Vector3 top = matrix.GetCellTopWorld(cell);
    hits.clear();
    bool overlapped = false;
    return std::any_of(near.begin(), near.end(), [&](const IsoObject* object) {
        const IsoCell at = object->Position();
        // For cell (5, 5) an object at (5, 7) is considered, while one at (4, 9) is not, as its x
        // is smaller.
        if (at.x < cell.x || at.y < cell.y) {
            return false;
        }
        // The physics query waits until some object passes the position test, so a cell with
        // nothing at or beyond it costs no query.
        if (!overlapped) {
            engine::Physics2D::OverlapPointAll({top.x, top.y}, hits);
            overlapped = true;
        }
        // Either depth may be the larger, so they are ordered first. A top at 2 and an object at
        // -1 give the range -1 to 2, both ends included.
        const float low = std::min(top.z, object->WorldPosition().z);
        const float high = std::max(top.z, object->WorldPosition().z);
        return std::any_of(hits.begin(), hits.end(), [low, high](const engine::Collider2D* hit) {
            const float depth = hit->GetTransform().Position().z;
            return depth >= low && depth <= high;
        });
    });
}

} // namespace

// Integer division cuts towards zero: (1, 2), (2, 2) and (2, 3) sum to (5, 7) and give (1, 2). The
// result needn't be one of the cells given. An empty list gives (0, 0), which also avoids dividing
// by zero.
IsoCell BomberOfferSteps::AverageCell(const std::vector<IsoCell>& cells)
{
    if (cells.empty()) {
        return {0, 0};
    }
    IsoCell sum{0, 0};
    for (const IsoCell cell : cells) {
        sum = {sum.x + cell.x, sum.y + cell.y};
    }
    const int count = static_cast<int>(cells.size());
    return {sum.x / count, sum.y / count};
}

// Searches outwards from the average cell for the first one that exists, suits the bomber's tile
// types and isn't covered. The average cell itself is the fallback, even when it fails those
// tests, so callers always get a cell.
IsoCell BomberOfferSteps::GetCenterPosition(const MapBase& map, const std::vector<IsoCell>& groupCells, const BomberJack* bomber)
{
    const IsoCell centre = AverageCell(groupCells);
    const IsoTileMatrixAbstract* matrix = map.TileMatrix.get();
    if (matrix == nullptr) {
        return centre;
    }
    const std::vector<const IsoObject*> near = BomberNearObjects(*matrix, centre);
    std::vector<engine::Collider2D*> hits;
    std::optional<IsoCell> free;
    PathFinder::getWaveFromTargets(
        {centre},
        [matrix, bomber, &near, &hits, &free](IsoCell cell, int /*layer*/) {
            // Once a cell is found, all later visits are turned down, so the first find stands.
            // Without a bomber each cell is refused and the fallback is used.
            if (free || bomber == nullptr || !matrix->IsTileExist(cell) || !bomber->CanPlaceOnTileType(matrix->GetTileType(cell))) {
                return false;
            }
            if (BomberCellCovered(*matrix, cell, near, hits)) {
                return true;
            }
            free = cell;
            return false;
        },
        false, true);
    return free.value_or(centre);
}

// Steps of 0.1 up to half a second, then of 0.03, so a large group doesn't take too long: index 5
// waits 0.5, index 6 waits 0.53 and index 7 waits 0.56. The small tolerance keeps float rounding
// just under 0.5 from adding another long step.
float BomberOfferSteps::RemoveDelay(int index)
{
    float delay = 0.0f;
    for (int i = 0; i < index; ++i) {
        delay += delay < 0.5f - 1e-4f ? 0.1f : 0.03f;
    }
    return delay;
}

engine::Promise<void> BomberOfferSteps::RemoveObjects(const std::vector<MapObject*>& objects)
{
    std::vector<engine::Promise<void>> parts;
    int index = 0;
    for (MapObject* object : objects) {
        if (object == nullptr) {
            continue;
        }
        if (object->UserMapObject != nullptr) {
            // Called right away for each object, before any delay, so it doesn't depend on the
            // effect running to its end.
            object->UserMapObject->ForceFreeRemove();
        }
        const engine::Handle<MapObject> handle(object);
        // The index grows only for objects that are really there, so null entries leave no gap in
        // the ripple.
        parts.push_back(engine::Waits::Seconds(RemoveDelay(index++))
                            .Then([handle] {
                                MapObject* alive = handle.Get();
                                return alive != nullptr ? ObjectAnimHelper::PumpAnim(*alive, PUMP_SECONDS)
                                                        : engine::Promise<void>::Resolved();
                            })
                            .Then([handle] {
                                // Looked up again because the object may have gone during the
                                // pump. Removal comes after the effect, which needs the object's
                                // content.
                                if (MapObject* alive = handle.Get()) {
                                    alive->RemoveFromParent();
                                }
                            }));
    }
    return engine::Promise<void>::All(parts);
}

// Resolves at once when there is no bomber, map or view port, or while his content is still
// loading, so a missing zoom doesn't stop the steps after it.
engine::Promise<void> BomberOfferSteps::ZoomToBomberJack(BomberJack* bomber)
{
    MapBase* map = bomber != nullptr ? bomber->Container() : nullptr;
    IsoViewPort* viewPort = map != nullptr ? map->ViewPort.Get() : nullptr;
    if (viewPort == nullptr || bomber->LoadContentPromise.IsPending()) {
        return engine::Promise<void>::Resolved();
    }
    return viewPort->ZoomAndMove(1.0f, bomber->Position(), ZOOM_SECONDS);
}

// The sound plays even when there is no bomber or he lacks the animation.
engine::Promise<void> BomberOfferSteps::PlayBoomDynamite(BomberJack* bomber)
{
    if (Game::Sound) {
        Game::Sound->PlaySoundExplosion();
    }
    AbstractAnimationController* controller = bomber != nullptr ? bomber->AnimationController.Get() : nullptr;
    if (controller == nullptr || !controller->HasAnimation(BomberJack::BOOM)) {
        return engine::Promise<void>::Resolved();
    }
    return controller->Play(BomberJack::BOOM, false);
}

// Waits for the content, runs the caller's zoom, pauses, then plays the explosion and hides the
// bomber. If he is destroyed or off the map after the pause, the promise is rejected and hiding is
// skipped; if he is destroyed during the explosion, it still resolves.
engine::Promise<void> BomberOfferSteps::Explode(BomberJack* bomber, std::function<engine::Promise<void>()> zoom)
{
    const engine::Handle<BomberJack> handle(bomber);
    const auto onMap = [handle] {
        BomberJack* alive = handle.Get();
        return alive != nullptr && alive->Container() != nullptr ? alive : nullptr;
    };
    return WhenLoaded(bomber)
        .Then(std::move(zoom))
        .Then([] { return engine::Waits::Seconds(BOOM_DELAY_SECONDS); })
        .Then([onMap] {
            BomberJack* alive = onMap();
            return alive != nullptr ? PlayBoomDynamite(alive) : engine::Promise<void>::Rejected();
        })
        .Then([handle] {
            BomberJack* alive = handle.Get();
            return alive != nullptr ? alive->Hide() : engine::Promise<void>::Resolved();
        });
}

// Null gives a rejected promise, so an explosion without a bomber fails before the caller's zoom
// is run.
engine::Promise<void> BomberOfferSteps::WhenLoaded(BomberJack* bomber)
{
    return bomber != nullptr ? bomber->LoadContentPromise : engine::Promise<void>::Rejected();
}

// An empty drop isn't filtered out here: the window is asked for all the same.
engine::Promise<void> BomberOfferSteps::ShowDrop(const std::vector<ItemCount>& drop)
{
    return YouGotItemsWindow::Of(drop, YouGotItemsWindow::TYPE_GOT, nullptr, nullptr, nullptr, std::nullopt, true, true);
}
