#pragma once
// Which estate regions are still locked behind their quests, and how far the
// regions go at most, both read from the regions the location's quests unlock.

#include "User/Map/Components/UserMapAbstractComponent.h"

#include <memory>
#include <optional>
#include <set>
#include <vector>

class UnlockUpdateRegionAction;
class UserQuestsLocation;

class UserMapLevelComponent : public UserMapAbstractComponent {
public:
    // The regions still locked; none until first asked for (a lazy cache, so mutable).
    mutable std::optional<std::set<int>> LockedRegions;

    // The highest region any quest of the location unlocks, 0 for none; -1 while
    // the map has no quests (then nothing is kept, so a later call reads them).
    int MaxRegionToUnlock() const;
    // Reads the locked regions again: those the quests without their reward still unlock.
    void RefreshLockedRegions() const;
    // One less than the smallest locked region, else the highest region that
    // can be unlocked; never below 0.
    int GetLastOpenedRegion() const;
    // A story action opens a locked region: it leaves the set and the estate
    // announces it (estateNewRegion); a region not locked changes nothing.
    void UnlockRegionByAction(int region);

private:
    std::shared_ptr<const UserQuestsLocation> Quests() const;
    // The region-unlock actions of the quests, in quest id order; none without the map's quests.
    std::optional<std::vector<const UnlockUpdateRegionAction*>> RegionActions(bool onlyNotRewarded) const;
    // What was read from one quest list is read again from the next: the estate
    // starts with an empty list that the location's quests replace once they load.
    void ForgetWhatOtherQuestsGave() const;

    mutable int _maxRegionToUnlock = -1;
    // The quest list the caches were read from; none while nothing was read.
    mutable std::optional<std::weak_ptr<const UserQuestsLocation>> _readFrom;
};
