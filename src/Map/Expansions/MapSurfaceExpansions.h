#pragma once
// The farm's expansions in the scene, in catalogue order: which cells are
// usable, which expansion lies under a cell or nearest a point. Expansions
// whose "exp_N" object the scene lacks have no scene part and count as open.

#include "Events/UserEvents.h"
#include "IsoEngine/IsoCell.h"
#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Disposable.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

#include <utility>
#include <vector>

class MapHome;
class MapHomeExpansion;

namespace engine {
class GameObject;
}

class MapSurfaceExpansions {
public:
    explicit MapSurfaceExpansions(MapHome& map);
    ~MapSurfaceExpansions();
    MapSurfaceExpansions(const MapSurfaceExpansions&) = delete;
    MapSurfaceExpansions& operator=(const MapSurfaceExpansions&) = delete;

    MapHome& Map;

    const std::vector<MapHomeExpansion*>& Expansions() const { return expansions; }
    std::vector<MapHomeExpansion*> NotAvailableExpansions() const;
    MapHomeExpansion* NotAvailableExpansion() const;
    bool HasNotAvailableExpansion() const { return NotAvailableExpansion() != nullptr; }
    std::pair<MapHomeExpansion*, engine::Vector3> GetClothestNotAvailableExpansion(engine::Vector3 target) const;
    MapHomeExpansion* GetExpansionByTile(IsoCell cell) const;
    // True outside every expansion, or when the first one holding the cell is bought.
    bool IsTileAvailable(IsoCell cell) const;
    // Every expansion shows or hides its art by the player's state.
    void Update();

    // On the own farm the alarm bubble comes, and follows the player's items,
    // the camera and purchases under way.
    void OnMapCreated();
    // Loads the bubble once; it arrives hidden and then looks for its place.
    void SpawnAlarm();
    void OnExpansionStartBuy(const UserEvents::MapHomeExpansionStartBuy& event);
    // A bubble still shown in view stays; else it looks for its next place.
    void OnChangeViewPort();
    void OnItemsUpdated();
    // Something is left to buy, expansions are open at the player's level, and
    // a ticket or the current price is at hand.
    bool CanBuyAny() const;
    // Over the expansion in view nearest the camera's centre, when one can be bought.
    void SetNextBubble();
    void SetDisposed();
    engine::GameObject* AlarmIcon() const { return _alarmIcon.Get(); }

private:
    void RemoveListeners();

    std::vector<MapHomeExpansion*> expansions;
    bool _disposed = false;
    // A bubble that arrives after this collection is gone is thrown away.
    AliveGuard _alive;
    engine::Handle<engine::GameObject> _alarmIcon;
    // The bubble's loading has started.
    bool _alarmPromise = false;
    bool _listening = false;
    engine::Disposable _itemsListener;
    engine::Disposable _viewPortListener;
    engine::Disposable _alarmTap;
};
