/*
 * Answers what one academy node gives and whether it can be raised, from the player's
 * CurrentUpgradeLevel and the catalogue node in StaticData. CanUpgrade joins the level cap, the
 * parent chain, the item cost and the parents' own levels. Connected and HaveParentUpgradeLevel
 * call each other up the tree, finding each parent through AcademyData. The bonus getters share
 * one lookup in the current catalogue level. Nothing here raises the level or fills ParentItems,
 * so a node whose parents are not linked yet counts as a root.
 */
#include "User/Academy/UserAcademyDataNode.h"

#include "Game.h"
#include "Static/AcademyTreeData/AcademyTreeDataBonus.h"
#include "Static/AcademyTreeData/AcademyTreeDataLevel.h"
#include "Static/AcademyTreeData/AcademyTreeDataNode.h"
#include "Static/AcademyTreeData/AcademyTreeType.h"
#include "Static/Contracts/Contracts.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Item.h"
#include "Static/StaticData.h"
#include "UI/IconPlacer.h"
#include "User/Academy/UserAcademy.h"
#include "User/GameChecks.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <utility>

// Keeps a bare pointer to the academy, which therefore has to outlive the node.
UserAcademyDataNode::UserAcademyDataNode(
    int id, std::shared_ptr<const AcademyTreeDataNode> staticData, UserAcademy& academyData)
    : Id(id), StaticData(std::move(staticData)), AcademyData(&academyData)
{
}

bool UserAcademyDataNode::IsMax() const
{
    // Without a catalogue node the cap is 0, so a node at level 0 is already at its maximum and
    // CanUpgrade refuses it.
    return CurrentUpgradeLevel >= (StaticData != nullptr ? StaticData->MaxUpgradeLevel : 0);
}

int UserAcademyDataNode::NeedLevel() const
{
    if (StaticData == nullptr) {
        return 1;
    }
    // The entity decides before the item here, while Name and LoadIcon ask for the item first.
    if (auto entity = StaticData->AffectedEntity()) {
        return entity->MinPlayerLevel();
    }
    if (auto item = StaticData->AffectedItem()) {
        return item->NeedLevel;
    }
    return 1;
}

bool UserAcademyDataNode::HaveUserLevel() const
{
    // A missing user or level counts as 0, which is below the 1 that NeedLevel falls back to, so
    // such a node stays locked.
    const int level = Game::User != nullptr && Game::User->Level != nullptr ? Game::User->Level->Id : 0;
    return level >= NeedLevel();
}

bool UserAcademyDataNode::Connected() const
{
    // Meeting the flag again means the walk has come back to this node through its own ancestors.
    // Answering false ends the recursion and leaves the nodes on that cycle unconnected.
    if (!HaveUserLevel() || _checkingConnection) {
        return false;
    }
    _checkingConnection = true;
    // With no parents this is true, so a root needs only the player's level. Otherwise each parent
    // must in turn be connected, which carries the check up to the roots.
    const bool connected = std::all_of(ParentItems.begin(), ParentItems.end(),
        [this](const UserAcademyDataNode* parent) { return HaveParentUpgradeLevel(parent->Id); });
    // Cleared before returning, or each later call would take the node for part of a cycle.
    _checkingConnection = false;
    return connected;
}

bool UserAcademyDataNode::HaveParentUpgradeLevel(int parentId) const
{
    // A node without a catalogue record has no parents, so it leaves here and StaticData can be
    // dereferenced below.
    if (ParentItems.empty()) {
        return true;
    }
    auto parent = AcademyData->GetById(parentId);
    // The threshold belongs to this pair of node and parent: if the catalogue asks for level 2, a
    // parent at level 1 blocks the node even when that parent is itself connected.
    return parent != nullptr && parent->Connected()
        && parent->CurrentUpgradeLevel >= StaticData->GetNeedUpgradeLevelForParentItemId(parentId);
}

bool UserAcademyDataNode::HaveItemsToUpgrade(int level) const
{
    const std::vector<ItemCount>* needItems = StaticData != nullptr ? StaticData->GetItemCountsForLevel(level) : nullptr;
    // A level with no listed cost counts as affordable, so the cap has to be checked separately
    // through IsMax.
    if (needItems == nullptr || needItems->empty()) {
        return true;
    }
    return Game::Checks != nullptr && Game::Checks->EnoughItems(*needItems, 1, -1, false, false);
}

bool UserAcademyDataNode::HaveParentLevelsToUpgrade(int level) const
{
    // Raising this node from 2 to 3 needs each parent at 3 or more. This comes on top of the
    // catalogue's threshold in HaveParentUpgradeLevel, which does not depend on the level being
    // bought.
    return std::all_of(ParentItems.begin(), ParentItems.end(),
        [level](const UserAcademyDataNode* parent) { return parent->CurrentUpgradeLevel >= level; });
}

bool UserAcademyDataNode::CanUpgrade() const
{
    const int next = CurrentUpgradeLevel + 1;
    // IsMax goes first, so neither the cost nor the parents are asked about a level past the last
    // one.
    return !IsMax() && Connected() && HaveItemsToUpgrade(next) && HaveParentLevelsToUpgrade(next);
}

const AcademyTreeDataLevel* UserAcademyDataNode::CurrentAcademyTreeDataLevel() const
{
    return StaticData != nullptr ? StaticData->GetAcademyTreeDataLevel(CurrentUpgradeLevel) : nullptr;
}

// The member pointer names which bonus to read from the current level. A missing record, level or
// bonus gives 0, so callers can't tell "no bonus" from a bonus worth 0.
int UserAcademyDataNode::CurrentBonusValue(const AcademyTreeDataBonus* (AcademyTreeDataLevel::*bonus)() const) const
{
    const AcademyTreeDataLevel* level = CurrentAcademyTreeDataLevel();
    const AcademyTreeDataBonus* found = level != nullptr ? (level->*bonus)() : nullptr;
    return found != nullptr ? found->Value() : 0;
}

int UserAcademyDataNode::GetCurrentSpeedBonus() const { return CurrentBonusValue(&AcademyTreeDataLevel::SpeedBonus); }

int UserAcademyDataNode::GetCurrentExp() const { return CurrentBonusValue(&AcademyTreeDataLevel::ExpBonus); }

int UserAcademyDataNode::GetCurrentMoneyBoardBonus() const
{
    return CurrentBonusValue(&AcademyTreeDataLevel::MoneyBoardBonus);
}

int UserAcademyDataNode::GetCurrentExpBoardBonus() const
{
    return CurrentBonusValue(&AcademyTreeDataLevel::ExpBoardBonus);
}

int UserAcademyDataNode::GetCurrentTreeHarvestEndLevel() const
{
    return CurrentBonusValue(&AcademyTreeDataLevel::TreeHarvestEndLevelBonus);
}

int UserAcademyDataNode::GetCurrentHarvestCount() const
{
    return CurrentBonusValue(&AcademyTreeDataLevel::HarvestCountBonus);
}

int UserAcademyDataNode::GetNextLevelWithEntitySlot(const Entity* entity) const
{
    if (entity == nullptr || StaticData == nullptr) {
        return -1;
    }
    // At level 2 of 5 this looks at 3, 4 and 5; the current level's own reward is not considered.
    for (int levelId = CurrentUpgradeLevel + 1; levelId <= StaticData->MaxUpgradeLevel; ++levelId) {
        const AcademyTreeDataLevel* level = StaticData->GetAcademyTreeDataLevel(levelId);
        const AcademyTreeDataBonus* bonus =
            level != nullptr ? level->GetBonusByType(AcademyTreeDataBonus::TYPE_EXTRA_CORRAL_ANIMAL) : nullptr;
        // A slot reward for another entity does not count, so the search goes on to the next
        // level.
        if (bonus != nullptr && bonus->RewardItem != nullptr && bonus->RewardItem->IsEntitySlot()
            && bonus->RewardItem->EntityId == entity->Id) {
            return levelId;
        }
    }
    return -1;
}

std::string UserAcademyDataNode::Name() const
{
    if (StaticData == nullptr) {
        return {};
    }
    if (auto item = StaticData->AffectedItem()) {
        return item->Name();
    }
    auto entity = StaticData->AffectedEntity();
    return entity != nullptr ? entity->Name() : std::string();
}

engine::Promise<void> UserAcademyDataNode::LoadIcon(engine::Image* image, engine::RectTransform* entityRect) const
{
    // An image without a rect loads nothing, even for an item; a rect without an image still lets
    // an entity icon be placed.
    if ((image != nullptr && entityRect == nullptr) || StaticData == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    auto item = StaticData->AffectedItem();
    if (item == nullptr) {
        auto entity = StaticData->AffectedEntity();
        return entity != nullptr ? LoadEntityIcon(entity.get(), image, entityRect) : engine::Promise<void>::Resolved();
    }
    if (StaticData->Type != AcademyTreeType::TREES) {
        if (image != nullptr) {
            IconPlacer::LoadItemImage(image, *item).Done();
        }
        return engine::Promise<void>();
    }
    // For the TREES type the item is shown as the entity that produces it, found through the first
    // contract yielding that item. If a link is missing, the entity is null and LoadEntityIcon
    // resolves without drawing.
    auto contract = Game::Static != nullptr && Game::Static->Contracts != nullptr
        ? Game::Static->Contracts->GetFirstByResultItem(item.get())
        : nullptr;
    auto entity = contract != nullptr ? contract->ProductionEntity() : nullptr;
    return LoadEntityIcon(entity.get(), image, entityRect);
}

engine::Promise<void> UserAcademyDataNode::LoadEntityIcon(
    const Entity* entity, engine::Image* image, engine::RectTransform* entityRect) const
{
    if (entityRect == nullptr || entity == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    auto placed = IconPlacer::InstantiateEntityIconInsideRect(*entityRect, entity, 1, 5, {}, false);
    // The flat image gives way to the placed icon as soon as placing has been started, not when it
    // finishes. The early return above leaves the image as it was.
    if (image != nullptr) {
        image->GetGameObject().SetActive(false);
    }
    // Drops the placed object's handle, since callers get only a promise without a value.
    return placed.Then([](const engine::Handle<engine::GameObject>&) {});
}
