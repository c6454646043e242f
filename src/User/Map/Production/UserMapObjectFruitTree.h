#pragma once
// A fruit tree: each harvest moves it one level on, up to the repair at level
// 4 and the end at level 6, and the new level's contract starts by itself.

#include "User/Map/Production/UserMapObjectProduction.h"

#include <memory>

class EntityTree;

class UserMapObjectFruitTree : public UserMapObjectProduction {
public:
    static constexpr int TREE_CAN_REPAIR_LEVEL = 4;
    static constexpr int TREE_MAX_LEVEL = 6;
    static constexpr int TREE_HARVEST_COUNT = 3;

    using UserMapObjectProduction::UserMapObjectProduction;

    std::shared_ptr<EntityTree> TreeEntity() const;
    bool CanRepair() const;
    // A planted tree bears at once.
    void StartBuild() override;
    // Starts the current level's contract when the tree bears and a slot is free.
    void RunContractIfCan();
    // The harvest: collects, then moves the tree on a level.
    bool CollectContract(UserMapObjectSlot* slot) override;

protected:
    // The last bearing level before the repair: the academy's for this tree, 3 without an academy.
    virtual int HarvestEndLevel() const;

private:
    int LevelId() const;
    bool Bears() const;
    void RunLevelContract();
    bool MoveToNextLevel();
};
