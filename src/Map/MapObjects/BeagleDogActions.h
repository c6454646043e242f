#pragma once
// What the farm dog and the island dog share: the run to a target with its
// fallbacks, digging, and one speech bubble at a time over the dog.

#include "IsoEngine/IsoCell.h"
#include "Map/MapObjectPanels.h"
#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"

#include <optional>
#include <string>
#include <vector>

class IsoObject;
class MapBase;
class MapObject;
class PlayerMoveLogic;

class BeagleDogActions {
public:
    static constexpr float APPEAR_SECONDS = 0.25f;
    static constexpr float BUBBLE_Y = 0.95f;

    // Walks below the target, else to its right, else to the nearest free
    // point; without any path the dog appears beside the target, or on it.
    // Paths longer than pathToTp, or across teleport ground, are shortened.
    static engine::Promise<void> RunTo(MapObject& dog, PlayerMoveLogic* logic, const IsoObject& target, int pathToTp);
    // Turns towards the cell and digs once.
    static engine::Promise<void> DigTo(PlayerMoveLogic* logic, IsoCell cell);
    static engine::Promise<void> PlayOnce(PlayerMoveLogic* logic, const std::string& anim);
    // The first live object of that class on the map, in child order.
    template <class T>
    static T* FirstOf(const MapBase* map)
    {
        for (MapObject* object : ObjectsOf(map)) {
            if (auto* found = dynamic_cast<T*>(object)) {
                return found;
            }
        }
        return nullptr;
    }

    // A request while a bubble shows is dropped.
    void ShowDialogue(MapObject& dog, const std::string& text, float time);
    void DestroyBubble();
    bool IsBubbleShown() const { return _bubblePromise.has_value() && _bubblePromise->IsPending(); }
    const MapObjectPanels::Panel& Bubble() const { return _bubble; }

private:
    // The live map objects, none without a map.
    static std::vector<MapObject*> ObjectsOf(const MapBase* map);
    void OnBubbleCame(const MapObjectPanels::Panel& bubble, const std::string& text, float time);

    MapObjectPanels::Panel _bubble;
    std::optional<engine::Promise<void>> _bubblePromise;
    engine::Disposable _bubbleTap;
    AliveGuard _alive;
};
