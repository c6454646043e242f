#pragma once
// A contract the server defines for one player (the player record's
// "dyn_contr"), run a limited number of times in the building named by its
// entity id. It yields the list "dropmain_res". The client counts its own runs
// in UsedLocal until the server's count catches up.

#include "Static/Contracts/FarmContract.h"

#include "engine/json/Mapper.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class DynamicContract : public FarmContract {
public:
    // The farm contract's steps, then the results from "dropmain_res" when it
    // has entries, and the local run count from the server's.
    void OnDeserialized();

    // The explicit result, else the first of "dropmain_res", else none.
    std::optional<ItemCount> Result() const override;
    std::optional<ItemCount> ShowResult() const override;
    // The experience entry of "dropmain_res"; 0 without one.
    int GetExp(bool withBonus) const override;
    // The server's drop as sent: it carries no academy bonus of its own.
    std::vector<ItemCount> GetFullDrop(bool /*withBonus*/) const override { return _drop; }
    // The catalogue entity of EntityId when it is a production entity.
    std::shared_ptr<EntityProduction> ProductionEntity() const override;
    // Stores the entity's id.
    void SetProductionEntity(const std::shared_ptr<EntityProduction>& entity) override;

    // Runs are left: the larger of the server's and the client's count is below UseCount.
    bool CanRunCount() const { return std::max(Used, UsedLocal) < UseCount; }
    bool IsAvailable() const override { return Contract::IsAvailable() && CanRunCount(); }

    int EntityId = 0;
    // Its key in the server's dictionary.
    std::string StringId;
    int UseCount = 1;
    int Used = 0;
    int UsedLocal = 0;

private:
    friend struct engine::json::Mapping<DynamicContract>;

    std::vector<ItemCount> _drop;
};

ENGINE_JSON_RECORD(DynamicContract);
