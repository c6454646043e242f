#pragma once
// An entity that runs contracts in slots: production buildings, fields, animal
// houses, trees and bushes, orangeries, pets, collector houses, helicopters and
// worker houses. Its contract ids become contract objects, its stars and
// workers are read, and its zoo placement is worked out when the catalogue is
// initialised.

#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityStar.h"
#include "Static/Entities/EntityType.h"
#include "Static/Entities/EntityWorkersData.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"
#include "engine/json/Value.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Contract;
class FarmContract;
class EntityCote;
class EntityField;
class EntityOrangery;
class EntityTree;
class EntityWorkerHouse;

class EntityProduction : public Entity {
public:
    using AreaMap = engine::json::OrderedMap<int, int>;

    static constexpr std::string_view TYPE = EntityType::PRODUCTION;
    // Contracts from this player level on are never announced.
    static constexpr int FUTURE_LEVEL_LIMIT = 500;

    void StaticInitialization() override;
    void UpdateByEntity(const Entity& other) override;
    void OnDeserialized() override;
    // Turns the contract ids into the catalogue's contracts, then forgets the ids.
    virtual void ParseContracts();

    // The contracts whose minimum player level is not above `level`: first the
    // current player's dynamic contracts of this building that can still run,
    // then the building's own.
    std::vector<std::shared_ptr<Contract>> GetContractsAvailableByLevel(int level) const;
    // The same, by Sort; equal values keep their order.
    std::vector<std::shared_ptr<Contract>> GetContractsAvailableByLevelSorted(int level) const;
    // The contract is this building's, or the current player's dynamic one for
    // it, and the current player's level reaches it.
    bool IsContractAvailableForUser(const Contract* contract) const;
    bool NeedToShowContractInFuture(const Contract* contract) const;
    // The first own contract that yields the item, else the first dynamic one.
    bool TryGetContractWithResultItem(const Item* item, std::shared_ptr<Contract>& result) const;
    // The contract, own or dynamic, that opens next above `level`; none when
    // none opens before level 500.
    std::shared_ptr<Contract> GetFutureContract(int level) const;

    // Tickets one boost takes: "ticket_count", else 1.
    int TicketCount() const { return _ticketCount.value_or(1); }
    // None without a ticket item.
    std::optional<ItemCount> TicketItem() const;
    bool CheckCanPlaceInZoo() const;
    // No areas: the farm only; otherwise the areas' keys.
    static bool CanPlaceOnArea(const std::optional<AreaMap>& areas, int areaId);

    // The ids as read; none once parsed.
    std::optional<std::vector<int>> contracts;
    // Those that are not tutorial contracts, by minimum player level.
    std::vector<std::shared_ptr<Contract>> Contracts;
    std::vector<std::shared_ptr<Contract>> TutorContracts;
    std::vector<EntityStar> Stars;
    bool IsQueueContracts = false;
    std::string Interface;
    // 0: no boost ticket.
    int TicketItemId = 0;
    // Seconds the object may be used once built; 0 is no limit.
    int MaxUseTime = 0;
    std::shared_ptr<EntityWorkersData> WorkersData;
    bool CanPlaceInZoo = false;

protected:
    // Makes this building the contract's production entity and lists it there.
    void ClaimContract(FarmContract& contract);

private:
    friend struct engine::json::Mapping<EntityProduction>;
    friend struct MergeMembers<EntityProduction>;

    void TakeZooBuildItem();

    std::optional<int> _ticketCount;
    engine::json::Value _workers;
    std::optional<AreaMap> _enableOnArea;
};

template <>
struct engine::json::Mapping<EntityProduction> {
    using T = EntityProduction;
    static constexpr auto Fields = std::tuple_cat(Mapping<Entity>::Fields,
        std::make_tuple(
            Field("contrs", &T::contracts),
            Field("stars", &T::Stars),
            Field("is_queue", &T::IsQueueContracts).With(BoolConverter{}),
            Field("interface", &T::Interface),
            Field("ticket", &T::TicketItemId),
            Field("ticket_count", &T::_ticketCount),
            Field("max_tm_use", &T::MaxUseTime),
            Field("workers", &T::_workers),
            Field("areas", &T::_enableOnArea)));
};
ENGINE_JSON_RECORD(EntityProduction);

// "workers" takes part too, so a newer catalogue's workers reach the buildings held.
template <>
struct MergeMembers<EntityProduction> {
    using T = EntityProduction;
    static constexpr std::string_view Name = "EntityProduction";
    static constexpr auto Members = std::tuple_cat(MergeMembers<Entity>::Members,
        std::make_tuple(
            ParamDecorator("contracts", &T::contracts, MergeType::REWRITE),
            ParamDecorator("Contracts", &T::Contracts, MergeType::REWRITE),
            ParamDecorator("TutorContracts", &T::TutorContracts, MergeType::REWRITE),
            ParamDecorator("Stars", &T::Stars, MergeType::REWRITE),
            ParamDecorator("IsQueueContracts", &T::IsQueueContracts, MergeType::REWRITE),
            ParamDecorator("Interface", &T::Interface, MergeType::REWRITE),
            ParamDecorator("TicketItemId", &T::TicketItemId, MergeType::REWRITE),
            ParamDecorator("_ticketCount", &T::_ticketCount, MergeType::REWRITE),
            ParamDecorator("MaxUseTime", &T::MaxUseTime, MergeType::REWRITE),
            ParamDecorator("_workers", &T::_workers, MergeType::REWRITE),
            ParamDecorator("_enableOnArea", &T::_enableOnArea, MergeType::REWRITE),
            ParamDecorator("WorkersData", &T::WorkersData, MergeType::REWRITE),
            ParamDecorator("CanPlaceInZoo", &T::CanPlaceInZoo, MergeType::REWRITE)));
    using Subclasses = std::tuple<EntityField, EntityCote, EntityTree, EntityWorkerHouse, EntityOrangery>;
};
