#pragma once
// An offer that lives on a map as a character or object rather than only as a
// HUD icon. The map's offer controller asks it whether it belongs on its map
// and has it make its map side.

#include <memory>
#include <vector>

class MapOfferBase;
class MapOfferController;

class IUserMapOffer {
public:
    virtual ~IUserMapOffer() = default;

    // A new map side of this offer for the controller's map; not started yet.
    virtual std::shared_ptr<MapOfferBase> MapOfferFactory(MapOfferController& controller) = 0;
    // Whether the offer should be on the controller's map now.
    virtual bool IsAvailableOnMap(const MapOfferController& controller) const = 0;
};

// An offer tied to map areas: the maps of those areas are the ones it acts on.
class IAreasOffer {
public:
    virtual ~IAreasOffer() = default;

    virtual std::vector<int> Areas() const = 0;
};
