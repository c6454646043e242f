#pragma once
// The party's store of party items and its upgrade levels. Least form: the
// party subsystem sets the values; nothing here counts items yet.

class PartyStorage {
public:
    int StorageLevel = 0;
    // The number of storage levels.
    int MaxLevel = 0;
    // The player holds every item the next level's upgrade takes.
    bool CanUpgrade = false;
};
