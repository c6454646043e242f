#pragma once
// The player's state of one academy node: its researched level, the catalogue
// node it stands for and the player's nodes of that node's parents. Whether it
// can be researched and what its current level gives are read from the
// catalogue each time they are asked for.

#include "engine/core/Promise.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class RectTransform;
} // namespace engine

class AcademyTreeDataBonus;
class AcademyTreeDataLevel;
class AcademyTreeDataNode;
class Entity;
class UserAcademy;

class UserAcademyDataNode {
public:
    // `staticData` is none for an id the catalogue lacks: such a node has no parents and no levels.
    UserAcademyDataNode(int id, std::shared_ptr<const AcademyTreeDataNode> staticData, UserAcademy& academyData);

    bool IsMax() const;
    // The player level the node's building or item asks for; 1 without either.
    int NeedLevel() const;
    bool HaveUserLevel() const;
    // Reachable: the player's level allows it and so does every ancestor's chain.
    bool Connected() const;
    bool HaveParentUpgradeLevel(int parentId) const;
    bool HaveItemsToUpgrade(int level) const;
    // A node never goes past the level of any of its parents.
    bool HaveParentLevelsToUpgrade(int level) const;
    bool CanUpgrade() const;

    const AcademyTreeDataLevel* CurrentAcademyTreeDataLevel() const;
    int GetCurrentSpeedBonus() const;
    int GetCurrentExp() const;
    int GetCurrentMoneyBoardBonus() const;
    int GetCurrentExpBoardBonus() const;
    int GetCurrentTreeHarvestEndLevel() const;
    int GetCurrentHarvestCount() const;
    // The first level above the current one that grants an animal place of the
    // entity; -1 for none.
    int GetNextLevelWithEntitySlot(const Entity* entity) const;

    // The affected item's name, else the affected entity's.
    std::string Name() const;
    // The node's picture: the item's into `image`, or the building's icon
    // inside `entityRect`. The item path never settles; the building path
    // resolves once the icon is placed.
    engine::Promise<void> LoadIcon(engine::Image* image, engine::RectTransform* entityRect) const;

    int Id = 0;
    int CurrentUpgradeLevel = 0;
    std::shared_ptr<const AcademyTreeDataNode> StaticData;
    UserAcademy* AcademyData = nullptr;
    // Owned by the academy, like this node.
    std::vector<UserAcademyDataNode*> ParentItems;

private:
    int CurrentBonusValue(const AcademyTreeDataBonus* (AcademyTreeDataLevel::*bonus)() const) const;
    engine::Promise<void> LoadEntityIcon(
        const Entity* entity, engine::Image* image, engine::RectTransform* entityRect) const;

    // Set while the node's chain is walked, so a cycle in the catalogue ends the walk.
    mutable bool _checkingConnection = false;
};
