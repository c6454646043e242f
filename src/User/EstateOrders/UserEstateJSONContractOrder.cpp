/*
 * Answers for a contract task by resolving its first contract, and from that the result item, anew
 * on each call, so no derived value can go stale. UpdateJSONData and UpdateJSONDataByOther fill
 * the list and the count that the other methods read. When the contract or its result can't be
 * resolved, the description, picture or icon that depends on it falls back to the base kind.
 */
#include "User/EstateOrders/UserEstateJSONContractOrder.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/EstateOrders/ServerEstateOrderData.h"
#include "Static/Contracts/FarmContract.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"

std::shared_ptr<FarmContract> UserEstateJSONContractOrder::Contract() const
{
    return FirstOf(contracts);
}

// The result holds just an item id, which the static catalogue turns into the item; the answer is
// null without a contract, a result or loaded static data.
std::shared_ptr<Item> UserEstateJSONContractOrder::ResultItem() const
{
    const std::shared_ptr<FarmContract> contract = Contract();
    const std::optional<ItemCount> result = contract != nullptr ? contract->Result() : std::nullopt;
    const Items* items = Game::Static != nullptr ? Game::Static->Items.get() : nullptr;
    return result && items != nullptr ? items->Get(result->ItemId) : nullptr;
}

std::string UserEstateJSONContractOrder::KeyParam1() const
{
    const std::shared_ptr<Item> result = ResultItem();
    return result != nullptr ? result->Name() : std::string();
}

std::string UserEstateJSONContractOrder::KeyParam2() const { return count != 0 ? std::to_string(count) : std::string(); }

std::string UserEstateJSONContractOrder::GenerateDesc() const
{
    const std::shared_ptr<FarmContract> contract = Contract();
    // This is the contract's own name, whereas KeyParam1 gives the name of the item it yields.
    return contract != nullptr ? contract->Name() : UserEstateJSONOrder::GenerateDesc();
}

std::string UserEstateJSONContractOrder::GenerateImage() const
{
    const std::shared_ptr<Item> result = ResultItem();
    return result != nullptr ? IconPathOf(result->ModelId) : UserEstateJSONOrder::GenerateImage();
}

bool UserEstateJSONContractOrder::IsItemNeed(const Entity* entity, const Item* item) const
{
    const std::shared_ptr<FarmContract> contract = Contract();
    const std::shared_ptr<Item> result = ResultItem();
    if (contract == nullptr || result == nullptr || entity == nullptr || item == nullptr) {
        return false;
    }
    const std::shared_ptr<EntityProduction> building = contract->ProductionEntity();
    // Both ids must match, so the same result item asked for in another building gives false.
    return building != nullptr && building->Id == entity->Id && result->Id == item->Id;
}

bool UserEstateJSONContractOrder::GetStarted()
{
    const std::shared_ptr<FarmContract> contract = Contract();
    // A contract without a result is turned down before the search. True means that the search was
    // requested, whatever it finds.
    if (contract == nullptr || !contract->Result()) {
        return false;
    }
    EstateOrderStarts::Instance().FastSearch(*contract);
    return true;
}

bool UserEstateJSONContractOrder::UpdateJSONData(const ServerEstateOrderData* data)
{
    bool changed = UserEstateJSONOrder::UpdateJSONData(data);
    if (data == nullptr) {
        return changed;
    }
    if (data->Contracts) {
        // A sent list counts as a change even if it equals the held one, while the count is
        // compared first: a held 5 and a sent 5 report nothing new.
        contracts = ContractsOf(*data->Contracts);
        changed = true;
    }
    if (data->Count && *data->Count != count) {
        count = *data->Count;
        changed = true;
    }
    return changed;
}

void UserEstateJSONContractOrder::UpdateJSONDataByOther(const UserEstateJSONOrder* other)
{
    UserEstateJSONOrder::UpdateJSONDataByOther(other);
    if (const auto* same = dynamic_cast<const UserEstateJSONContractOrder*>(other)) {
        // An absent list keeps the held one, but the count is taken over in any case, even when it
        // is 0.
        if (same->contracts) {
            contracts = same->contracts;
        }
        count = same->count;
    }
}

void UserEstateJSONContractOrder::GetIcon(engine::Image& image) const { GetItemIcon(image, ResultItem().get()); }
