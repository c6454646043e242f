#pragma once
// Which estate regions are still locked behind their quests, and how far the
// regions go at most.

#include "User/Map/Components/UserMapAbstractComponent.h"

#include <set>

class UserMapLevelComponent : public UserMapAbstractComponent {
public:
    std::set<int> LockedRegions;
    int MaxRegionToUnlock = 0;

    // One less than the smallest locked region, else the highest region that
    // can be unlocked; never below 0.
    int GetLastOpenedRegion() const;
    // A story action opens a locked region: it leaves the set and the estate
    // announces it (estateNewRegion); a region not locked changes nothing.
    void UnlockRegionByAction(int region);
};
