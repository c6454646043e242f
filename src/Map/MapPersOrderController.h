#pragma once
// The visitors of the current player's own farm, kept in step with the
// player: one guest for each character order whose time has come, and one
// advert guest for each catalogue advert guest whose advert point offers a
// rewarded advert with a reward. Guests there when the farm is built stand
// in the waiting area at once; later ones walk in. A guest whose order is
// gone walks out; advert guests leave only through their own reward or refusal.

#include "IsoEngine/IsoCell.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

class AdvertGuestsData;
class MapHome;
class MapObjectPersAdvertReward;
class MapObjectPersAdvertStatic;
class MapObjectPersOrder;
class MapObjectPersVisitor;
class UserPersOrder;
class UserPersOrders;

class MapPersOrderController {
public:
    static constexpr float CHECK_SECONDS = 1.0f;
    static constexpr IsoCell SIZE{1, 1};

    // Builds the guests of the map's orders and advert points, then checks them every second.
    explicit MapPersOrderController(MapHome& map);
    ~MapPersOrderController();
    MapPersOrderController(const MapPersOrderController&) = delete;
    MapPersOrderController& operator=(const MapPersOrderController&) = delete;

    // The map's player's orders; none for a map without the current player.
    std::shared_ptr<UserPersOrders> Orders;
    MapHome& Map;

    const std::vector<engine::Handle<MapObjectPersOrder>>& All() const { return _all; }
    const std::vector<engine::Handle<MapObjectPersAdvertStatic>>& AllStatic() const { return _allStatic; }
    MapObjectPersAdvertReward* PersAdvertReward() const { return _persAdvertReward.Get(); }

    // The guest carrying this very order object, or none.
    MapObjectPersOrder* GetByUserPersOrder(const UserPersOrder& order) const;
    // The cells the order guests stand on now.
    std::vector<IsoCell> HeldCells() const;
    // Appends a guest to the order guests.
    void Add(MapObjectPersOrder& character);
    // A guest that starts walking out is no longer the controller's.
    void OnGoOut(const MapObjectPersVisitor& character);
    // The beggar-gift guest of its advert point, when the point offers a rewarded advert with a reward.
    void CreatePersAdvertReward(bool firstTime);
    // Stops the checks and the advert-points listener.
    void Dispose();

private:
    void AddNewPerses(bool firstTime);
    void RemoveOldPerses();
    void CheckPersAdvertStatic(bool firstTime);
    // The advert points changed: while no beggar-gift guest is there, the static guests are checked again.
    void CheckPersAdwertReward();
    bool HasStaticGuest(const AdvertGuestsData& record) const;
    // Placed at once on the first pass, walking in later.
    static void EnterWhenLoaded(MapObjectPersVisitor& guest, bool firstTime);

    std::vector<engine::Handle<MapObjectPersOrder>> _all;
    std::vector<engine::Handle<MapObjectPersAdvertStatic>> _allStatic;
    engine::Handle<MapObjectPersAdvertReward> _persAdvertReward;
    engine::Disposable _checks;
    bool _listening = false;
};
