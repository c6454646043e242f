#pragma once
// The skins of each estate object and the estate regions the player has
// already looked at, so that the views can mark the new ones. Ids keep the
// order they were first seen in, and the commands send them in that order.

#include "User/Estate/IUserMapViewedSkins.h"
#include "User/Map/Components/UserMapAbstractComponent.h"

#include <cstdint>
#include <map>
#include <vector>

class UserMapViewedComponent : public UserMapAbstractComponent, public IUserMapViewedSkins {
public:
    using Ids = std::vector<std::int32_t>;

    // Only adds: a record never takes a viewed skin or region back.
    void Update(const ServerUserMap* serverData) override;

    Ids GetViewedSkins(std::int32_t objectId) const override;
    bool IsSkinViewed(std::int32_t objectId, std::int32_t skin) const;
    bool IsRegionViewed(std::int32_t region) const;
    const Ids& GetViewedRegions() const { return _viewedRegions; }

    // True when the id was new; nothing is sent.
    bool AddViewedSkin(std::int32_t objectId, std::int32_t skinId);
    bool AddViewedRegion(std::int32_t region);
    // A new id sends every viewed skin of the object, or every viewed region.
    void SetViewedSkin(std::int32_t objectId, std::int32_t skinId);
    void SetViewedRegion(std::int32_t region);
    void RegionsUpdate(const Ids& regions);
    // Whether an opened region before the last opened one is still unseen.
    bool HasNotViewedRegions() const;

private:
    std::map<std::int32_t, Ids> _viewedSkins;
    Ids _viewedRegions;
};
