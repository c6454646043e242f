#pragma once
// Production of a story island object whose entity has contract slots: the
// contracts come from the island's own catalogue, slot prices from the story
// entity, and the commands are the story server's.

#include "User/Map/Components/UserMapObjectProductionComponent.h"

class EntityStory;

class UserMapObjectStoryProductionComponent : public UserMapObjectProductionComponent {
public:
    // Starts with the entity's contract slots and the island's contracts of this entity.
    void Create() override;
    ContractList Contracts() const override { return _contracts; }
    void CollectContractRequest(int slotId) override;
    void RunContractRequest(int contractId, int slotId) override;
    // The story server prices the speed-up itself.
    void SpeedupContractRequest(int slotId, int price) override;
    void BuySlotRequest() override;
    // The story entity's first price for the next slot number.
    std::optional<ItemCount> GetNextSlotPrice() const override;

private:
    std::shared_ptr<EntityStory> StoryEntity() const;
    // Farm-editor builds resolve these at once instead of sending them.
    static void QueueNotInEditor(std::shared_ptr<IOperation> operation);

    ContractList _contracts;
};
