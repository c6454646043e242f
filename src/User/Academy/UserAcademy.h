#pragma once
// The current player's academy ("academy"): every node of the catalogue's
// tree with the level the player has researched, and the bonuses those
// levels give to contracts, fields, fruit trees, the order board and pens.
// Research is immediate: the level rises at once and the server is told in
// the next batch.

#include "User/Academy/UserAcademyDataNode.h"

#include "engine/core/Promise.h"
#include "engine/json/OrderedMap.h"

#include <memory>
#include <vector>

class AcademyTreeData;
class Contract;
class Entity;
class Item;

class UserAcademy {
public:
    using Levels = engine::json::OrderedMap<int, int>;

    // One node per catalogue node, at level 0; none for no tree.
    explicit UserAcademy(std::shared_ptr<const AcademyTreeData> tree);
    UserAcademy(const UserAcademy&) = delete;
    UserAcademy& operator=(const UserAcademy&) = delete;

    // Node id to level; none changes nothing. Unknown ids get a node of their own.
    void Update(const Levels* levels);

    std::shared_ptr<UserAcademyDataNode> GetById(int id) const;
    // Sorted by id.
    std::vector<std::shared_ptr<UserAcademyDataNode>> GetAllByType(int type) const;
    std::shared_ptr<UserAcademyDataNode> GetForItem(const Item* item) const;
    std::shared_ptr<UserAcademyDataNode> GetForEntity(const Entity* entity) const;

    // Raises the node a level, pays its cost, grants its reward and queues
    // "academyupd"; the caller has checked CanUpgrade.
    engine::Promise<void> Upgrade(int id);

    int GetExpCount(const Contract& contract) const;
    int GetMoneyBoardBonusForItem(const Item& item) const;
    // 3 unless the academy raised it.
    int GetFruitTreeHarvestEndLevel(const Entity* entity) const;
    int GetHarvestCountLevel(const Item* item) const;
    bool HaveEntitySlotsOnNextLevels(const Entity* entity) const;

    // In the catalogue's node order.
    engine::json::OrderedMap<int, std::shared_ptr<UserAcademyDataNode>> All;

private:
    static constexpr int BASE_FRUIT_TREE_HARVEST_END_LEVEL = 3;

    void AddNode(int id, int level);
    void LinkParents();

    std::shared_ptr<const AcademyTreeData> _tree;
};
