/*
 * Fills the client's task from a server record, replacing ids with catalogue objects on the way.
 * Construction and later changes both go through Update, so a new task is an empty one with a
 * first record applied. Contracts pass through two helpers, one reading the id and one looking it
 * up.
 */
#include "UI/FastSearch/TaskFastSearchControllerData.h"

#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/ServerObjects/StoryOffers/ServerOfferTaskData.h"
#include "Static/Contracts/Contracts.h"
#include "Static/Contracts/FarmContract.h"
#include "Static/Entities/Entities.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"

#include "engine/json/Value.h"

namespace {

// A contract comes as its record or as its id; the catalogue's contract of that id stands for it.
std::optional<int> TaskContractId(const engine::json::Value& contract)
{
    if (contract.is_number_integer()) {
        return contract.get<int>();
    }
    // A plain 7 and a record whose id is 7 both give 7; an id written as text gives none.
    if (contract.is_object()) {
        const auto id = contract.find("id");
        if (id != contract.end() && id->is_number_integer()) {
            return id->get<int>();
        }
    }
    return std::nullopt;
}

std::vector<std::shared_ptr<FarmContract>> TaskContractsOf(const std::vector<engine::json::Value>& records)
{
    std::vector<std::shared_ptr<FarmContract>> contracts;
    const StaticData* data = Game::Static.get();
    for (const auto& record : records) {
        const std::optional<int> id = TaskContractId(record);
        // The id is tested first, so it is dereferenced only when present; an unreadable id and an
        // unknown one both end in the warning below.
        auto contract = id && data != nullptr && data->Contracts != nullptr ? data->Contracts->GetById(*id) : nullptr;
        if (contract == nullptr) {
            GameLogger::warning("[TaskFastSearch] A task names a contract the catalogue lacks: " + record.dump());
            // Skipping keeps null out of the list, which may then be shorter than the server's.
            continue;
        }
        contracts.push_back(std::move(contract));
    }
    return contracts;
}

} // namespace

std::shared_ptr<TaskFastSearchControllerData> TaskFastSearchControllerData::OfData(const ServerOfferTaskData* data)
{
    return std::make_shared<TaskFastSearchControllerData>(data);
}

void TaskFastSearchControllerData::Update(const ServerOfferTaskData* data)
{
    if (data == nullptr) {
        return;
    }
    const StaticData* catalogue = Game::Static.get();
    // Type has no separate mark for absence, so an empty string counts as not sent.
    if (!data->Type.empty()) {
        Type = data->Type;
    }
    if (data->ItemCount && catalogue != nullptr && catalogue->Items != nullptr) {
        Item = catalogue->Items->Get(data->ItemCount->ItemId);
    }
    // With 4 stored, a record without the field keeps 4, while one that carries 0 sets 0.
    IslandId = data->IslandId.value_or(IslandId);
    IslandTaskId = data->IslandTaskId.value_or(IslandTaskId);
    DynContractId = data->DynContractId.value_or(DynContractId);
    // A list that is sent but empty still replaces the old one, and it differs from no list at
    // all: the controller's constructor tells the two apart.
    if (data->ContrArray) {
        ContrArray = TaskContractsOf(*data->ContrArray);
    }
    if (data->Entity && catalogue != nullptr && catalogue->Entities != nullptr) {
        Entity = catalogue->Entities->Get(*data->Entity);
    }
    if (data->RefreshData) {
        RefreshAdvertId = data->RefreshData->RefreshAdvertId.value_or(RefreshAdvertId);
        if (auto price = data->RefreshData->RefreshPrice()) {
            RefreshPrice = std::move(price);
        }
    }
}
