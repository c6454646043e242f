#pragma once
// The map offers of one map: once the map has finished loading, it keeps one
// started map offer for every offer of the player that lives on a map and is
// available on this one, checking on every change of the offer list and once
// a second, and disposes of those whose offer left the list or the map.

#include "Events/UserEvents.h"
#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <utility>
#include <vector>

class IUserMapOffer;
class MapBase;
class MapOfferBase;
class UserOffer;

class MapOfferController {
public:
    // One map offer and the offer it shows, held by the offer's identity.
    struct Entry {
        std::shared_ptr<UserOffer> Offer;
        IUserMapOffer* MapSide;
        std::shared_ptr<MapOfferBase> MapOffer;
    };

    explicit MapOfferController(MapBase& map);
    ~MapOfferController();
    MapOfferController(const MapOfferController&) = delete;
    MapOfferController& operator=(const MapOfferController&) = delete;

    // The offer controller of that map; none for a map without one.
    static MapOfferController* OfMap(const MapBase* map);

    // The map served; none once it is gone.
    MapBase* Map() const { return _map.Get(); }
    // Waits for the map's finished loading, then listens and checks once.
    void Start();
    // The map offer of that offer, or none.
    std::shared_ptr<MapOfferBase> GetMapOffer(const IUserMapOffer& userMapOffer) const;
    // The map offer of that offer on the game's current map, or none.
    static std::shared_ptr<MapOfferBase> CurrentMapOffer(const IUserMapOffer& userMapOffer);
    // The same, as the offer's own kind; none for another kind.
    template <class T>
    static std::shared_ptr<T> CurrentMapOffer(const IUserMapOffer& userMapOffer)
    {
        return std::dynamic_pointer_cast<T>(CurrentMapOffer(userMapOffer));
    }
    // The started map offers, in the order they were made.
    const std::vector<Entry>& MapOffers() const { return _mapOffers; }
    // Stops listening and disposes of every map offer.
    void Dispose();

private:
    bool IsMapReady() const;
    // One pass: kills the gone or unavailable, adds the new; skipped while the map is not ready.
    // The event is ignored: the once-a-second timer runs the same pass.
    void CheckOffers(const UserEvents::UserOffersUpdated& event = {});
    void AddMapOffer(const std::shared_ptr<UserOffer>& offer, IUserMapOffer& mapSide);
    void KillMapOffer(const UserOffer& offer);
    void AddListeners();
    void RemoveListeners();

    engine::Handle<MapBase> _map;
    std::vector<Entry> _mapOffers;
    engine::Disposable _timer;
    bool _listening = false;
    AliveGuard _alive;
};
