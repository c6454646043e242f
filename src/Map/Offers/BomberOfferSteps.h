#pragma once
// The steps both bomber map offers take: where the bomber stands beside a
// group of objects, the clearing cascade, the camera move to him, his
// explosion and the items window of a clearing's drop.

#include "IsoEngine/IsoCell.h"
#include "Static/Items/ItemCount.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <vector>

class BomberJack;
class MapBase;
class MapObject;

class BomberOfferSteps {
public:
    // How far the search for objects near the group's centre spreads, in steps.
    static constexpr int NEAR_WAVE_ITERATIONS = 15;
    static constexpr float PUMP_SECONDS = 0.3f;
    static constexpr float ZOOM_SECONDS = 1.0f;
    // The pause between the camera reaching the bomber and his explosion.
    static constexpr float BOOM_DELAY_SECONDS = 1.0f;

    BomberOfferSteps() = delete;

    // The average of the cells, truncated towards zero; (0, 0) for none.
    static IsoCell AverageCell(const std::vector<IsoCell>& cells);
    // The first cell from the group's centre outwards where the bomber may
    // stand and no nearby object covers him; the centre when none is found
    // (or there is no bomber).
    static IsoCell GetCenterPosition(const MapBase& map, const std::vector<IsoCell>& groupCells, const BomberJack* bomber);
    // The delay before the index-th object of a clearing goes.
    static float RemoveDelay(int index);
    // Takes each object's model off the map for free at once, then pumps and
    // removes the objects one after another; resolves when all are gone.
    static engine::Promise<void> RemoveObjects(const std::vector<MapObject*>& objects);
    // The objects of the list that have not left the map.
    template <class T>
    static std::vector<MapObject*> StillOnMap(const std::vector<engine::Handle<T>>& objects)
    {
        std::vector<MapObject*> alive;
        for (const engine::Handle<T>& object : objects) {
            if (T* live = object.Get()) {
                alive.push_back(live);
            }
        }
        return alive;
    }
    // Moves the camera to the bomber once his art has loaded; resolved at
    // once, with no move, while it has not.
    static engine::Promise<void> ZoomToBomberJack(BomberJack* bomber);
    // The explosion sound and one "boom"; resolves when the animation ends.
    static engine::Promise<void> PlayBoomDynamite(BomberJack* bomber);
    // Once his art has loaded: the zoom, a pause, the boom, and the bomber
    // hidden. Rejected when he is taken off the map on the way.
    static engine::Promise<void> Explode(BomberJack* bomber, std::function<engine::Promise<void>()> zoom);
    // Resolves when the bomber's art has loaded; rejected when he is gone first.
    static engine::Promise<void> WhenLoaded(BomberJack* bomber);
    // The items window of a drop; resolved when it closes (at once for an empty drop).
    static engine::Promise<void> ShowDrop(const std::vector<ItemCount>& drop);
};
