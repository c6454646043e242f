/*
 * Turns the server's contract records into shared DynamicContract objects, found by id. Update
 * builds a complete new map beside the old one and swaps it in at the end, so lookups during the
 * loop still reach the previous contracts.
 */
#include "User/DynamicStatic.h"

#include "Static/Entities/EntityProduction.h"

#include "engine/core/Log.h"
#include "engine/json/Mapper.h"

std::shared_ptr<DynamicContract> DynamicStatic::GetContractById(const std::string& id) const
{
    auto found = _contracts.find(id);
    return found != _contracts.end() ? found->second : nullptr;
}

void DynamicStatic::Update(const engine::json::Value& contracts, const engine::json::Value&)
{
    if (contracts.is_null()) {
        return;
    }
    ContractMap next;
    for (auto& [id, record] : engine::json::FromJson<std::map<std::string, DynamicContract>>(contracts)) {
        auto contract = std::make_shared<DynamicContract>(std::move(record));
        contract->OnDeserialized();
        contract->StringId = id;
        // GetContractById still reads the old map here. A contract with UsedLocal 3 that is listed
        // again keeps 3, while one left out of the new list loses its count.
        if (auto held = GetContractById(id)) {
            contract->UsedLocal = held->UsedLocal;
        }
        auto entity = contract->ProductionEntity();
        engine::Log::Write(engine::LogLevel::Info,
            id + " : " + std::to_string(contract->EntityId) + " : " + (entity != nullptr ? entity->Name() : ""));
        next.emplace(id, std::move(contract));
    }
    _contracts = std::move(next);
}
