#pragma once
// One room entry of the estate's room selector: a region of an estate map.
// Least form: it keeps the region and its estate; the entry's face and its
// states come with the room selector.

class UserMap;

class EstateRoomSelectorItem {
public:
    void Setup(int regionId, const UserMap* userLocation);

    int RegionId() const { return _regionId; }
    const UserMap* UserLocation() const { return _userLocation; }

private:
    int _regionId = 0;
    const UserMap* _userLocation = nullptr;
};
