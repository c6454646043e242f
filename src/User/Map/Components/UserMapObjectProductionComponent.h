#pragma once
// Production of a map object that is not a production building: its slots,
// the run counts of its contracts and the player's production commands. A
// command checks, changes the model and the items at once and queues one
// server command; the server's next record of the object overwrites it.

#include "Static/Items/ItemCount.h"
#include "User/Map/Components/UserMapObjectAbstractComponent.h"
#include "User/Map/Production/UserMapObjectSlotComponent.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class Contract;
class IOperation;
class UserMapObjectSpeedUpHouse;

class UserMapObjectProductionComponent : public UserMapObjectAbstractComponent {
public:
    using SlotPtr = std::shared_ptr<UserMapObjectSlotComponent>;
    using SlotList = std::vector<SlotPtr>;
    using ContractList = std::vector<std::shared_ptr<::Contract>>;

    // Grows the slots to "c" or the listed entries, applies the entries and copies "cntcontr".
    void Update(const ServerUserMapObject& data) override;

    // True without a production entity: story production always runs as a queue.
    virtual bool IsQueueContracts() const;
    virtual ContractList Contracts() const;
    virtual void CollectContractRequest(int slotId);
    virtual void RunContractRequest(int contractId, int slotId);
    virtual void SpeedupContractRequest(int slotId, int price);
    virtual void SpeedupByBoostRequest(int slotId, std::optional<int> ticketId);
    virtual void BuySlotRequest();
    // Room in the storages for the plain result of the slot's contract (the first ready one without a slot).
    virtual bool CanCollectContract(const UserMapObjectSlotComponent* slot) const;
    virtual bool CollectContract(UserMapObjectSlotComponent* slot);
    virtual bool RunContract(std::shared_ptr<::Contract> contract, UserMapObjectSlotComponent* slot);
    // Finishes a running contract for its premium price.
    virtual bool SpeedupContract(UserMapObjectSlotComponent* slot);
    virtual std::shared_ptr<UserMapObjectSpeedUpHouse> SpeedUpHouse();
    virtual std::optional<ItemCount> GetNextSlotPrice() const;
    // The slots, then one empty entry where a slot can be bought.
    virtual SlotList GetSlotsToShow() const;

    // The map's story contract; none for ids below 1 or unknown to the map.
    std::shared_ptr<::Contract> GetContractByID(int contractId) const;
    // How many times the contract has run; 0 without an entry.
    int GetCapacity(int contractId) const;
    void SetCapacity(int contractId, int value) { capacity[contractId] = value; }
    ContractList GetContractsAvailableByLevel(int level) const;
    // The player holds all three stars of the object's entity.
    bool IsLuxery() const;
    bool IsAnyRunning() const;
    bool IsWorking() const { return IsAnyRunning(); }
    // Slots that hold no contract.
    SlotList GetFreeSlots() const;
    // One list reused on every call: copy it to keep it.
    const SlotList& GetCompletedSlots();
    bool hasCompletedSlots() { return !GetCompletedSlots().empty(); }
    const SlotList& GetAllActiveSlots();
    // The contract of the first ready slot in list order.
    std::shared_ptr<const ::Contract> GetFirstCompletedContract() const;
    UserMapObjectSlotComponent* GetCurrentActiveSlot() const;
    UserMapObjectSlotComponent* GetCurrentActiveOrCompletedSlot() const;
    UserMapObjectSlotComponent* GetSlotById(int slotId) const;
    bool CanRunContract(const ::Contract& contract, const UserMapObjectSlotComponent* slot) const;
    bool IsSpeedHouseAvailable();
    // The panels hide the premium speed-up where a speed-up house serves.
    bool NeedHideDiamond();
    // Finishes a running contract for one ticket item, else one charge of the speed-up house.
    bool SpeedupByBoost(UserMapObjectSlotComponent* slot);
    bool BuySlot();

    std::map<int, int> capacity;
    SlotList Slots;

protected:
    void AppendSlots(std::size_t count);
    int AreaId() const;
    int ObjectId() const;
    // Takes the items from the player's stock of this map's area.
    void RemoveFromArea(const std::vector<ItemCount>& items) const;
    static void Queue(std::shared_ptr<IOperation> operation);

private:
    bool HoldsInArea(const std::vector<ItemCount>& items) const;
    // One ticket item, else one house charge; false when neither can pay.
    bool PayBoost(UserMapObjectSpeedUpHouse& house, std::optional<int>& ticketId) const;
    void ReplaceAlarm(std::int64_t oldTime, std::int64_t newTime) const;

    std::weak_ptr<UserMapObjectSpeedUpHouse> _speedUpHouse;
    SlotList completedSlotsHelper;
    SlotList activeSlotsHelper;
};
