#pragma once
// One node of the academy tree ("tree_items.json"): the crop, product or
// building it improves, its place in the tree view, its levels and the nodes
// it depends on. Once the whole tree is loaded, each node makes its levels'
// bonuses, finds its token item and links itself to its parents; the links go
// both ways and own nothing.

#include "Static/AcademyTreeData/AcademyTreeDataLevel.h"
#include "Static/AcademyTreeData/AcademyTreeDataNodeParent.h"
#include "Static/StaticCollectionItemCode.h"

#include "engine/json/OrderedMap.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class AcademyTreeData;
class Entity;
class Item;

class AcademyTreeDataNode : public StaticCollectionItemCode, public std::enable_shared_from_this<AcademyTreeDataNode> {
public:
    // The entities' codes, the levels' bonuses, the running totals of extra
    // animal places, the token item and the pens' entities.
    void StaticInitialization();
    // Only for a node with parents; run once every node is initialised.
    void UpdateParents(const AcademyTreeData& tree);

    // None when ItemId is below 1 or unknown.
    std::shared_ptr<Item> AffectedItem() const;
    // The entity of the first affected code.
    std::shared_ptr<Entity> AffectedEntity() const;
    bool IsAffectedEntity(const Entity& entity) const;

    // None for a level the node does not have.
    const AcademyTreeDataLevel* GetAcademyTreeDataLevel(int levelId) const;
    const std::vector<ItemCount>* GetItemCountsForLevel(int levelId) const;
    const std::vector<ItemCount>* GetRewardForLevel(int levelId) const;
    const AcademyTreeDataNodeParent* GetParentItemById(int id) const;
    // 0 when that node is not a parent of this one.
    int GetNeedUpgradeLevelForParentItemId(int id) const;

    int X = 0;
    int Y = 0;
    int MaxUpgradeLevel = 0;
    int Type = 0;
    int ItemId = 0;
    std::optional<std::vector<int>> EntitiesIds;
    engine::json::OrderedMap<int, AcademyTreeDataLevel> Levels;

    // Empty texts stand for entity ids the catalogue lacks, so positions hold.
    std::optional<std::vector<std::string>> AffectedEntitiesModelId;
    std::vector<AcademyTreeDataNodeParent> ParentItems;
    // Only ever added to, so a reload never loses a child.
    std::vector<std::weak_ptr<AcademyTreeDataNode>> NextItems;
    std::shared_ptr<Item> TokenItem;

private:
    friend struct engine::json::Mapping<AcademyTreeDataNode>;
    friend struct MergeMembers<AcademyTreeDataNode>;

    void ConvertDeltaToAbsolute();
    void CalculateTokenItem();
    void UpdateExtraCorral();
    void AddNextItem(const std::shared_ptr<AcademyTreeDataNode>& child);

    // Parent node id to the level it must reach.
    std::optional<engine::json::OrderedMap<int, int>> parentsData;
};

ENGINE_JSON_RECORD(AcademyTreeDataNode);

template <>
struct MergeMembers<AcademyTreeDataNode> {
    using T = AcademyTreeDataNode;
    static constexpr std::string_view Name = "AcademyTreeDataNode";
    static constexpr auto Members = std::tuple_cat(MergeMembers<StaticCollectionItemCode>::Members,
        std::make_tuple(ParamDecorator("X", &T::X, MergeType::REWRITE), ParamDecorator("Y", &T::Y, MergeType::REWRITE),
            ParamDecorator("MaxUpgradeLevel", &T::MaxUpgradeLevel, MergeType::REWRITE),
            ParamDecorator("Type", &T::Type, MergeType::REWRITE),
            ParamDecorator("ItemId", &T::ItemId, MergeType::REWRITE),
            ParamDecorator("EntitiesIds", &T::EntitiesIds, MergeType::REWRITE),
            ParamDecorator("Levels", &T::Levels, MergeType::UPDATE),
            ParamDecorator("parentsData", &T::parentsData, MergeType::REWRITE)));
};
