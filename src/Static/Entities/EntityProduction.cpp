/*
 * Turns a production building's raw record into contract lists, worker data and zoo placement, and
 * answers which contracts a player can run now or later. StaticInitialization does the first part
 * and needs the contract catalogue loaded beforehand; the queries then read the finished lists.
 * Dynamic contracts are not stored in those lists but requested again by each query that uses
 * them. UpdateByEntity copies raw fields, from which the derived parts follow when
 * StaticInitialization runs again.
 */
#include "Static/Entities/EntityProduction.h"

#include "engine/json/RecordCodec.h"

#include "Game.h"
#include "Static/Areas/Areas.h"
#include "Static/Contracts/Contracts.h"
#include "Static/Contracts/DynamicContract.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Item.h"
#include "Static/StaticData.h"
#include "User/UserData.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

// The pointer is borrowed: Game::Static keeps owning the catalogue.
const Contracts* ContractCatalogue()
{
    return Game::Static ? Game::Static->Contracts.get() : nullptr;
}

// None without a current player or before the player's data has loaded.
std::optional<int> PlayerLevel()
{
    if (!Game::User || !Game::User->Level) {
        return std::nullopt;
    }
    return Game::User->Level->Id;
}

// Compares addresses, so the item must be the very object that the contract's result returns, not
// a copy with the same id.
bool HasResultItem(const Contract& contract, const Item* item)
{
    auto result = contract.Result();
    return result && result->GetItem().get() == item;
}

} // namespace

void EntityProduction::StaticInitialization()
{
    Entity::StaticInitialization();
    ParseContracts();
    // The worker data receives this entity, which must already be held by a shared pointer, as
    // shared_from_this throws otherwise.
    WorkersData = _workers.is_null() ? nullptr : std::make_shared<EntityWorkersData>(_workers, shared_from_this());
    CanPlaceInZoo = CheckCanPlaceInZoo();
    // The build price is taken from level 2, so an attraction with a single level is passed over
    // without an error.
    if (CanPlaceInZoo && Levels && Levels->size() > 1) {
        TakeZooBuildItem();
    }
}

void EntityProduction::OnDeserialized()
{
    Entity::OnDeserialized();
    for (auto& star : Stars) {
        star.OnDeserialized();
    }
}

// The first item of level 2's build price builds the attraction and unlocks it.
void EntityProduction::TakeZooBuildItem()
{
    auto level = GetLevelById(2);
    if (!level || !level->BuildItems || level->BuildItems->empty()) {
        engine::Log::Write(engine::LogLevel::Error,
            "Attraction without a building " + std::to_string(Id) + ", which should not happen");
        return;
    }
    // The marks go on the item object that GetItem returns, and ZooBuildItem keeps that same
    // object. An unknown item leaves ZooBuildItem null.
    auto item = level->BuildItems->front().GetItem();
    if (item) {
        item->SetEntityId(Id);
        item->SetZooAttractionUnlock(true);
    }
    ZooBuildItem = item;
}

void EntityProduction::ParseContracts()
{
    const auto* catalogue = ContractCatalogue();
    if (contracts && catalogue != nullptr) {
        std::vector<std::shared_ptr<FarmContract>> found;
        for (int id : *contracts) {
            // Ids that the catalogue lacks are skipped.
            if (auto contract = catalogue->GetById(id)) {
                found.push_back(std::move(contract));
            }
        }
        // The sort is stable, so equal levels keep the order of the id list: levels 5, 2, 5 become
        // 2 and then both 5s as listed.
        std::stable_sort(found.begin(), found.end(),
            [](const auto& a, const auto& b) { return a->MinPlayerLevel < b->MinPlayerLevel; });
        Contracts.clear();
        TutorContracts.clear();
        for (const auto& contract : found) {
            ClaimContract(*contract);
            (contract->IsTutor ? TutorContracts : Contracts).push_back(contract);
        }
    }
    // The ids are used up here even when there was no catalogue. A second call without new ids
    // leaves both lists as they are.
    contracts.reset();
}

// Links the contract back to this building, which must be held by a shared pointer.
void EntityProduction::ClaimContract(FarmContract& contract)
{
    auto self = std::static_pointer_cast<EntityProduction>(shared_from_this());
    contract.SetProductionEntity(self);
    contract.AddProductionEntity(self);
}

void EntityProduction::UpdateByEntity(const Entity& other)
{
    Entity::UpdateByEntity(other);
    // An entity of another type updates just the base part.
    if (const auto* production = dynamic_cast<const EntityProduction*>(&other)) {
        // Supplies the ids for the next ParseContracts. The other entity must not have parsed its
        // own yet, or its id list is already empty and nothing is rebuilt.
        contracts = production->contracts;
        Stars = production->Stars;
        IsQueueContracts = production->IsQueueContracts;
        Interface = production->Interface;
        MaxUseTime = production->MaxUseTime;
        _workers = production->_workers;
        _enableOnArea = production->_enableOnArea;
    }
}

// Dynamic contracts come first and must also pass CanRunCount; the building's own need just the
// level. TutorContracts are left out.
std::vector<std::shared_ptr<Contract>> EntityProduction::GetContractsAvailableByLevel(int level) const
{
    std::vector<std::shared_ptr<Contract>> available;
    for (auto& contract : GetDynamicContractsAsDynamic()) {
        if (contract->MinPlayerLevel <= level && contract->CanRunCount()) {
            available.push_back(std::move(contract));
        }
    }
    for (const auto& contract : Contracts) {
        if (contract->MinPlayerLevel <= level) {
            available.push_back(contract);
        }
    }
    return available;
}

std::vector<std::shared_ptr<Contract>> EntityProduction::GetContractsAvailableByLevelSorted(int level) const
{
    auto available = GetContractsAvailableByLevel(level);
    // Contracts with equal Sort keep their order, so dynamic ones stay ahead of the building's
    // own.
    std::stable_sort(
        available.begin(), available.end(), [](const auto& a, const auto& b) { return a->Sort < b->Sort; });
    return available;
}

bool EntityProduction::IsContractAvailableForUser(const Contract* contract) const
{
    if (contract == nullptr) {
        return false;
    }
    const auto dynamic = GetDynamicContracts();
    // Matches by address, so an equal copy does not count, and a tutor contract is not found here.
    auto isIt = [contract](const auto& own) { return own.get() == contract; };
    if (std::none_of(Contracts.begin(), Contracts.end(), isIt) && std::none_of(dynamic.begin(), dynamic.end(), isIt)) {
        return false;
    }
    auto level = PlayerLevel();
    // An unknown player level means not available.
    return level && *level >= contract->MinPlayerLevel;
}

bool EntityProduction::NeedToShowContractInFuture(const Contract* contract) const
{
    // The limit itself is excluded: a contract exactly at FUTURE_LEVEL_LIMIT is not shown.
    return contract != nullptr && contract->MinPlayerLevel < FUTURE_LEVEL_LIMIT;
}

bool EntityProduction::TryGetContractWithResultItem(const Item* item, std::shared_ptr<Contract>& result) const
{
    // Cleared first, so that a false return always leaves null in the result.
    result = nullptr;
    if (item == nullptr) {
        return false;
    }
    auto yields = [item](const auto& contract) { return HasResultItem(*contract, item); };
    // The building's own contracts win over a dynamic one that yields the same item.
    if (auto own = std::find_if(Contracts.begin(), Contracts.end(), yields); own != Contracts.end()) {
        result = *own;
        return true;
    }
    const auto dynamic = GetDynamicContracts();
    if (auto sent = std::find_if(dynamic.begin(), dynamic.end(), yields); sent != dynamic.end()) {
        result = *sent;
        return true;
    }
    return false;
}

// The building's own contracts come before the player's dynamic ones at the same level.
std::shared_ptr<Contract> EntityProduction::GetFutureContract(int level) const
{
    // A copy, so that adding the dynamic contracts does not change the building's own list.
    auto candidates = Contracts;
    for (auto& contract : GetDynamicContracts()) {
        candidates.push_back(std::move(contract));
    }
    std::shared_ptr<Contract> next;
    for (const auto& contract : candidates) {
        bool opensLater = contract->MinPlayerLevel > level && contract->MinPlayerLevel < FUTURE_LEVEL_LIMIT;
        // The strict comparison keeps the first of equals: at player level 5, contracts of levels
        // 7, 6 and 6 give the first 6.
        if (opensLater && (!next || contract->MinPlayerLevel < next->MinPlayerLevel)) {
            next = contract;
        }
    }
    return next;
}

std::optional<ItemCount> EntityProduction::TicketItem() const
{
    // Id 0 stands for no ticket item.
    if (TicketItemId == 0) {
        return std::nullopt;
    }
    return ItemCount(TicketItemId, TicketCount());
}

bool EntityProduction::CheckCanPlaceInZoo() const
{
    return CanPlaceOnArea(_enableOnArea, Areas::ZOO);
}

bool EntityProduction::CanPlaceOnArea(const std::optional<AreaMap>& areas, int areaId)
{
    // Without a list, or with an empty one, the farm is the one area allowed. A filled list must
    // name the farm itself to allow it.
    if (!areas || areas->empty()) {
        return areaId == Areas::FARM;
    }
    return areas->contains(areaId);
}

// Emits the codec's members here, so other source files can link to them.
template struct engine::json::RecordCodec<EntityProduction>;
