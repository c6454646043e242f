/*
 * Fits slot production to story objects: Create prepares the slots and the contract list, and the
 * inherited commands then reach the story operations through the overridden request methods.
 * Collecting, running and speeding up go through QueueNotInEditor, while buying a slot uses the
 * inherited Queue.
 */
#include "User/Map/Components/UserMapObjectStoryProductionComponent.h"

#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Story/StoryBuySlotOperation.h"
#include "Network/Queries/Operations/Api/Story/StoryContractCollectOperation.h"
#include "Network/Queries/Operations/Api/Story/StoryContractRunOperation.h"
#include "Network/Queries/Operations/Api/Story/StoryContractSpeedUpOperation.h"
#include "Static/Entities/EntityStory.h"
#include "User/Map/Components/StaticComponents/UserMapStoryContractsStatic.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"

std::shared_ptr<EntityStory> UserMapObjectStoryProductionComponent::StoryEntity() const
{
    return UserMapObject() != nullptr ? std::dynamic_pointer_cast<EntityStory>(UserMapObject()->Entity) : nullptr;
}

// Contracts are appended without clearing the list, so this should run once per component; a
// second call would list them twice.
void UserMapObjectStoryProductionComponent::Create()
{
    auto entity = StoryEntity();
    if (entity == nullptr) {
        return;
    }
    // A negative slot count is treated as 0, and the comparison keeps the unsigned subtraction
    // from wrapping. With three contract slots and one present, two are added.
    if (Slots.size() < static_cast<std::size_t>(std::max(entity->ContractSlots, 0))) {
        AppendSlots(static_cast<std::size_t>(entity->ContractSlots) - Slots.size());
    }
    const auto* catalogue = UserMap() != nullptr ? UserMap()->GetUserMapComponent<UserMapStoryContractsStatic>() : nullptr;
    if (catalogue == nullptr) {
        return;
    }
    for (const auto& [id, contract] : *catalogue->Contracts.All) {
        if (contract != nullptr && contract->ProductionEntityId == entity->Id) {
            _contracts.push_back(contract);
        }
    }
}

std::optional<ItemCount> UserMapObjectStoryProductionComponent::GetNextSlotPrice() const
{
    auto entity = StoryEntity();
    // With two slots it asks for the price of slot 3. An empty result makes BuySlot refuse and
    // drops the extra entry from GetSlotsToShow.
    return entity != nullptr ? entity->SlotPrice(static_cast<int>(Slots.size()) + 1) : std::nullopt;
}

void UserMapObjectStoryProductionComponent::QueueNotInEditor(std::shared_ptr<IOperation> operation)
{
    if (Game::Network != nullptr && Game::Network->QueryManager != nullptr) {
        // A dropped batch is the request manager's to report; the model already changed.
        Game::Network->QueryManager->MultiRequestNotFarmEditor(std::move(operation)).Catch([](const std::exception_ptr&) {});
    }
}

void UserMapObjectStoryProductionComponent::CollectContractRequest(int slotId)
{
    QueueNotInEditor(std::make_shared<StoryContractCollectOperation>(AreaId(), ObjectId(), slotId));
}

void UserMapObjectStoryProductionComponent::RunContractRequest(int contractId, int slotId)
{
    QueueNotInEditor(std::make_shared<StoryContractRunOperation>(AreaId(), ObjectId(), contractId, slotId));
}

void UserMapObjectStoryProductionComponent::SpeedupContractRequest(int slotId, int /*price*/)
{
    QueueNotInEditor(std::make_shared<StoryContractSpeedUpOperation>(AreaId(), ObjectId(), slotId));
}

void UserMapObjectStoryProductionComponent::BuySlotRequest()
{
    // BuySlot has already added the slot, so the size is the new slot's number: going from two to
    // three slots sends 3.
    Queue(std::make_shared<StoryBuySlotOperation>(AreaId(), ObjectId(), static_cast<int>(Slots.size())));
}
