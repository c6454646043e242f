/*
 * Keeps the player's research level for each academy node and turns those levels into production
 * bonuses. Nodes are built from the static tree, then given their levels by Update, which also
 * adds nodes for ids the tree did not supply. The bonus queries find nodes by the item or building
 * they affect, so a node without static data never contributes to them. Upgrade changes the level
 * and the player's items locally and then queues the request to the server.
 */
#include "User/Academy/UserAcademy.h"

#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Academy/AcademyUpgradeOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Static/AcademyTreeData/AcademyTreeData.h"
#include "Static/AcademyTreeData/AcademyTreeDataLevel.h"
#include "Static/AcademyTreeData/AcademyTreeDataNode.h"
#include "Static/AcademyTreeData/AcademyTreeType.h"
#include "Static/Contracts/Contracts.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/Items/Item.h"
#include "Static/StaticData.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

constexpr int FARM_AREA = 1;

void LogAcademyRefusal(const std::string& text) { engine::Log::Write(engine::LogLevel::Warning, "[Academy] " + text); }

int NotNegative(int value) { return std::max(value, 0); }

} // namespace

UserAcademy::UserAcademy(std::shared_ptr<const AcademyTreeData> tree) : _tree(std::move(tree))
{
    if (_tree != nullptr) {
        for (const auto& [id, node] : *_tree->All) {
            All.insert_or_assign(id, std::make_shared<UserAcademyDataNode>(id, node, *this));
        }
    }
    // Linking waits until all nodes exist, since a parent may be created after its child.
    LinkParents();
}

// Copies the given levels onto the nodes. Ids absent from the map keep the level they had, and a
// null map changes nothing.
void UserAcademy::Update(const Levels* levels)
{
    if (levels == nullptr) {
        return;
    }
    bool added = false;
    for (const auto& [id, level] : *levels) {
        if (auto node = GetById(id)) {
            node->CurrentUpgradeLevel = level;
        } else {
            AddNode(id, level);
            added = true;
        }
    }
    // Relinking once after the loop lets a new node find a parent that was added later in the same
    // pass.
    if (added) {
        LinkParents();
    }
}

void UserAcademy::AddNode(int id, int level)
{
    // Static data may be null here: the level is still kept, but the node gets no parents and
    // matches no item, entity or type.
    auto node = std::make_shared<UserAcademyDataNode>(id, _tree != nullptr ? _tree->Get(id) : nullptr, *this);
    node->CurrentUpgradeLevel = level;
    All.insert_or_assign(id, std::move(node));
}

// Rebuilds every parent list from the static tree. The lists hold plain pointers to nodes owned by
// All, so replacing or removing an entry there calls for another run.
void UserAcademy::LinkParents()
{
    for (auto& [id, node] : All) {
        // Clearing first keeps a repeated run from listing the same parent twice.
        node->ParentItems.clear();
        if (node->StaticData == nullptr) {
            continue;
        }
        for (const auto& parent : node->StaticData->ParentItems) {
            auto parentData = parent.ParentItem.lock();
            auto parentNode = parentData != nullptr ? GetById(parentData->Id) : nullptr;
            if (parentNode != nullptr) {
                node->ParentItems.push_back(parentNode.get());
            }
        }
    }
}

std::shared_ptr<UserAcademyDataNode> UserAcademy::GetById(int id) const
{
    auto found = All.find(id);
    return found != All.end() ? found->second : nullptr;
}

std::vector<std::shared_ptr<UserAcademyDataNode>> UserAcademy::GetAllByType(int type) const
{
    std::vector<std::shared_ptr<UserAcademyDataNode>> nodes;
    for (const auto& [id, node] : All) {
        if (node->StaticData != nullptr && node->StaticData->Type == type) {
            nodes.push_back(node);
        }
    }
    // Sorting by id makes the result independent of the order in which All is walked.
    std::sort(nodes.begin(), nodes.end(), [](const auto& a, const auto& b) { return a->Id < b->Id; });
    return nodes;
}

// Returns the first node met that affects the item, matched by id rather than by pointer, or null
// when there is none.
std::shared_ptr<UserAcademyDataNode> UserAcademy::GetForItem(const Item* item) const
{
    if (item == nullptr) {
        return nullptr;
    }
    for (const auto& [id, node] : All) {
        auto affected = node->StaticData != nullptr ? node->StaticData->AffectedItem() : nullptr;
        if (affected != nullptr && affected->Id == item->Id) {
            return node;
        }
    }
    return nullptr;
}

std::shared_ptr<UserAcademyDataNode> UserAcademy::GetForEntity(const Entity* entity) const
{
    if (entity == nullptr) {
        return nullptr;
    }
    for (const auto& [id, node] : All) {
        if (node->StaticData != nullptr && node->StaticData->IsAffectedEntity(*entity)) {
            return node;
        }
    }
    return nullptr;
}

// Raises the node by one level, from 2 to 3 for example, taking that level's cost and granting its
// reward at once. The returned promise is already resolved on both paths, so it says nothing about
// the server's answer.
engine::Promise<void> UserAcademy::Upgrade(int id)
{
    auto node = GetById(id);
    const int next = node != nullptr ? node->CurrentUpgradeLevel + 1 : 0;
    // The cost and reward are those of the level being reached, not of the current one.
    const AcademyTreeDataLevel* level =
        node != nullptr && node->StaticData != nullptr && !node->IsMax() ? node->StaticData->GetAcademyTreeDataLevel(next)
                                                                          : nullptr;
    // Without the catalogue's level there is no cost to take: the server would refuse it too.
    if (level == nullptr) {
        LogAcademyRefusal("No level to research for node " + std::to_string(id));
        return engine::Promise<void>::Resolved();
    }
    node->CurrentUpgradeLevel = next;
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        if (level->NeedItems) {
            Game::User->Items->RemoveItems(*level->NeedItems, FARM_AREA);
        }
        if (level->reward) {
            Game::User->Items->AddItems(*level->reward);
        }
    }
    if (Game::Network != nullptr && Game::Network->QueryManager != nullptr) {
        Game::Network->QueryManager->MultiRequest(std::make_shared<AcademyUpgradeOperation>(id)).Done();
    }
    return engine::Promise<void>::Resolved();
}

// Takes the larger of two bonuses, not their sum: with 5 from the result item's node and 8 from
// the building's node, a farm contract gives 8. For other contracts both lookups are the same
// node. No matching node gives 0.
int UserAcademy::GetExpCount(const Contract& contract) const
{
    auto result = contract.Result();
    auto item = result ? result->GetItem() : nullptr;
    auto itemNode = GetForItem(item.get());
    const int exp = itemNode != nullptr ? NotNegative(itemNode->GetCurrentExp()) : 0;
    const auto* farmContract = dynamic_cast<const FarmContract*>(&contract);
    auto second = farmContract != nullptr ? GetForEntity(farmContract->ProductionEntity().get()) : itemNode;
    return second != nullptr ? std::max(exp, second->GetCurrentExp()) : exp;
}

// Adds up the bonus of every matching node, so 5 and 3 give 8, unlike the lookups that stop at the
// first match. The item's id doubles as the contract's id, and an item without a contract gets 0.
int UserAcademy::GetMoneyBoardBonusForItem(const Item& item) const
{
    auto contract = Game::Static != nullptr && Game::Static->Contracts != nullptr
        ? Game::Static->Contracts->GetById(item.Id)
        : nullptr;
    if (contract == nullptr) {
        return 0;
    }
    auto building = contract->ProductionEntity();
    int bonus = 0;
    for (const auto& [id, node] : All) {
        if (node->StaticData == nullptr) {
            continue;
        }
        const int type = node->StaticData->Type;
        bool matches = false;
        // These two types are matched through the building that makes the item, the rest through
        // the item itself.
        if (type == AcademyTreeType::MANUFACTURE || type == AcademyTreeType::ANIMALS) {
            matches = building != nullptr && node->StaticData->IsAffectedEntity(*building);
        } else {
            auto affected = node->StaticData->AffectedItem();
            matches = affected != nullptr && affected->Id == item.Id;
        }
        if (matches) {
            bonus += node->GetCurrentMoneyBoardBonus();
        }
    }
    return bonus;
}

int UserAcademy::GetFruitTreeHarvestEndLevel(const Entity* entity) const
{
    if (entity == nullptr || !entity->IsFruitTree()) {
        return BASE_FRUIT_TREE_HARVEST_END_LEVEL;
    }
    auto contracts = entity->GetContracts();
    if (contracts.empty()) {
        return BASE_FRUIT_TREE_HARVEST_END_LEVEL;
    }
    // The tree is identified by the result of its first contract alone.
    auto result = contracts.front()->Result();
    auto item = result ? result->GetItem() : nullptr;
    auto node = GetForItem(item.get());
    const int level = node != nullptr ? node->GetCurrentTreeHarvestEndLevel() : 0;
    // The base level is a floor: a missing node counts as 0 and so yields the base.
    return level > BASE_FRUIT_TREE_HARVEST_END_LEVEL ? level : BASE_FRUIT_TREE_HARVEST_END_LEVEL;
}

int UserAcademy::GetHarvestCountLevel(const Item* item) const
{
    auto node = GetForItem(item);
    return node != nullptr ? NotNegative(node->GetCurrentHarvestCount()) : 0;
}

bool UserAcademy::HaveEntitySlotsOnNextLevels(const Entity* entity) const
{
    auto node = GetForEntity(entity);
    // Any result from zero up counts as a level found; a negative one means none. A null entity
    // finds no node and gives false.
    return node != nullptr && !node->IsMax() && node->GetNextLevelWithEntitySlot(entity) >= 0;
}
