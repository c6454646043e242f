/*
 * Builds the farm contract catalogue and answers lookups over it, most of them by a linear walk of
 * the list from AllWithDynamic. Both constructors that take data, and AfterMerge, run
 * InitializeAll, because a contract's results are derived from its drop ids and do not follow when
 * those change. Dynamic contracts belong to the current player, so the same lookup can answer
 * differently once the player's data changes.
 */
#include "Static/Contracts/Contracts.h"

#include "Game.h"
#include "User/DynamicStatic.h"
#include "User/UserData.h"

#include "Static/Entities/EntityCote.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/Items/Item.h"
#include "Utils/MergeUtil/MergeUtil.h"

#include <algorithm>
#include <utility>

namespace {

bool TakesIn(const FarmContract& contract, const Item& item)
{
    return std::any_of(contract.InItems.begin(), contract.InItems.end(),
        [&](const ItemCount& in) { return in.ItemId == item.Id; });
}

} // namespace

Contracts::Contracts(std::shared_ptr<Map> all) : StaticCollection<FarmContract>(std::move(all))
{
    InitializeAll();
}

Contracts::Contracts(const engine::json::Value* tree) : StaticCollection<FarmContract>(tree)
{
    InitializeAll();
}

// Safe to repeat on contracts already initialized, since StaticInitialization clears the old
// results before deriving new ones.
void Contracts::AfterMerge()
{
    InitializeAll();
}

std::vector<std::shared_ptr<FarmContract>> Contracts::AllWithDynamic() const
{
    // The list is built anew on each call and shares ownership of the contracts, so a caller that
    // needs several lookups pays for a full walk each time.
    std::vector<std::shared_ptr<FarmContract>> all;
    for (const auto& [id, contract] : *All) {
        // Null catalogue records are left out, as the lookups below dereference each contract.
        if (contract) {
            all.push_back(contract);
        }
    }
    if (Game::User != nullptr && Game::User->DynamicStatic != nullptr) {
        for (const auto& [id, contract] : Game::User->DynamicStatic->GetDynamicContracts()) {
            all.push_back(contract);
        }
    }
    return all;
}

// String ids exist only for dynamic contracts; the overload that takes an int searches the
// catalogue instead.
std::shared_ptr<DynamicContract> Contracts::GetById(const std::string& id) const
{
    return Game::User != nullptr && Game::User->DynamicStatic != nullptr
        ? Game::User->DynamicStatic->GetContractById(id)
        : nullptr;
}

std::shared_ptr<FarmContract> Contracts::GetFirstByResultItem(const Item* item, const Checker& additionalChecker) const
{
    if (item == nullptr) {
        return nullptr;
    }
    for (const auto& contract : AllWithDynamic()) {
        // The extra check runs only on contracts that yield the item; an empty checker accepts the
        // first of them.
        if (contract->Yields(*item) && (!additionalChecker || additionalChecker(*contract))) {
            return contract;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<FarmContract>> Contracts::GetAllByResultItem(const Item* item) const
{
    std::vector<std::shared_ptr<FarmContract>> found;
    if (item == nullptr) {
        return found;
    }
    for (const auto& contract : AllWithDynamic()) {
        if (contract->Yields(*item)) {
            found.push_back(contract);
        }
    }
    return found;
}

std::shared_ptr<FarmContract> Contracts::GetFirstByInItem(const Item* item) const
{
    if (item == nullptr) {
        return nullptr;
    }
    for (const auto& contract : AllWithDynamic()) {
        if (TakesIn(*contract, *item)) {
            return contract;
        }
    }
    return nullptr;
}

// No item gives nullopt, while an item that no animal house takes in gives an empty list. Only the
// catalogue is walked, so dynamic contracts are never among the results.
std::optional<std::vector<std::shared_ptr<FarmContract>>> Contracts::GetCoteContractsByInItem(const Item* item) const
{
    if (item == nullptr) {
        return std::nullopt;
    }
    std::vector<std::shared_ptr<FarmContract>> found;
    for (const auto& [id, contract] : *All) {
        if (contract && TakesIn(*contract, *item)
            && std::dynamic_pointer_cast<EntityCote>(contract->ProductionEntity()) != nullptr) {
            found.push_back(contract);
        }
    }
    return found;
}

std::shared_ptr<FarmContract> Contracts::GetFirstByProductionBaseEntity(const Entity* entity) const
{
    if (entity == nullptr) {
        return nullptr;
    }
    for (const auto& contract : AllWithDynamic()) {
        auto building = contract->ProductionEntity();
        // Compares addresses, so another entity object with the same id does not match.
        if (building && building.get() == entity) {
            return contract;
        }
    }
    return nullptr;
}

void Contracts::InitializeAll()
{
    // Each contract reads Game::Static->Drops here, so the drops have to be in place first;
    // without them a contract falls back to its first input item as the result.
    for (const auto& [id, contract] : *All) {
        if (contract) {
            contract->StaticInitialization();
        }
    }
}

template Contracts& MergeUtil::Merge(Contracts&, const Contracts&);
