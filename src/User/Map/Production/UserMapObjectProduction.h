#pragma once
// A building that turns items into other items on a timer: it owns its slots
// in list order, answers the production panels, and carries out the player's
// production commands. A command checks, changes the model and the items at
// once and queues one server command; the server's next record of the object
// overwrites it, nothing is rolled back here.

#include "Static/Items/ItemCount.h"
#include "User/Map/Production/UserMapObjectSlot.h"
#include "User/Map/UserMapObject.h"

#include "engine/core/Event.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Contract;
class EntityProduction;
class EntitySpeedupHouse;
class UserMapObjectSpeedUpHouse;

class UserMapObjectProduction : public UserMapObject {
public:
    static constexpr int LUXURY_STARS = 3;

    using SlotPtr = std::shared_ptr<UserMapObjectSlot>;
    using SlotList = std::vector<SlotPtr>;

    using UserMapObject::UserMapObject;

    void UpdateData(const ServerUserMapObject& objData) override;
    void StartBuild() override;

    // The entity as a production entity; none for another kind.
    virtual std::shared_ptr<EntityProduction> ProductionEntity() const;
    virtual void UpdateProductionData(const ServerUserMapObject& data);
    // Room in the storages for the slot's result with the academy's harvest
    // count (the first ready one without a slot); readiness is the caller's.
    virtual bool CanCollectContract(const UserMapObjectSlot* slot) const;
    virtual bool RemoveContract(UserMapObjectSlot* slot);
    virtual bool CollectContract(UserMapObjectSlot* slot);
    virtual bool RunContract(std::shared_ptr<::Contract> contract, UserMapObjectSlot* slot);
    // The animal pens feed the coins money box with each contract they start;
    // any other model id does nothing.
    static void MoneyBoxTrigger(const std::string& modelId);
    // Shows a contract as already finished, without cost or command.
    virtual bool RunInstantFakeContract(std::shared_ptr<::Contract> contract, UserMapObjectSlot* slot);
    virtual bool SpeedupContract(UserMapObjectSlot* slot, const std::optional<ItemCount>& ticketItem);
    virtual std::shared_ptr<UserMapObjectSpeedUpHouse> SpeedUpHouse();
    virtual std::shared_ptr<EntitySpeedupHouse> SpeedUpHouseEntity();
    // The slots, then one empty entry where a slot can be bought.
    virtual SlotList GetSlotsToShow() const;

    // Collects the given ready slots; returns their drops (with the academy's
    // bonus when `withBonus`) merged by item, the counts that fly to the counters.
    std::vector<ItemCount> CollectContract(const SlotList& slots, bool withBonus = true);
    // Finishes a running contract with the speed-up house's charges or its tickets.
    bool SpeedupByBoost(UserMapObjectSlot* slot);
    bool BuySlot(SlotPtr& boughtSlot, const std::optional<ItemCount>& ticket = std::nullopt);
    void BuySlotsAndSpeedUpByOffer(int positionId, int positionSlots);
    void OnSlotRanContract(UserMapObjectSlot& slot);

    bool HaveTimerToUse() const { return EndUseTime > 0; }
    std::int64_t GetEndUseTimeLeft() const;
    bool CanUseObjectByTime() const { return EndUseTime < 1 || GetEndUseTimeLeft() > 0; }
    bool IsAnyRunning() const;
    bool IsWorking() const { return IsAnyRunning(); }
    // The player holds all three stars of the building's entity.
    bool IsLuxery() const;
    bool HasCompletedContract() const;
    bool hasCompletedSlots() { return !GetCompletedSlots().empty(); }
    SlotList GetFreeSlots() const;
    int GetFreeSlotsCount() const;
    UserMapObjectSlot* GetSlotById(int slotId) const;
    // One list reused on every call: copy it to keep it.
    const SlotList& GetCompletedSlots();
    const SlotList& GetAllActiveSlots();
    // Ready slots by end time, then id.
    SlotList GetCompletedSortedContracts() const;
    std::shared_ptr<const ::Contract> GetFirstCompletedContract() const;
    std::int64_t GetMaxTimeLeft() const;
    // The running slot with the least time left; the earlier one on a tie.
    UserMapObjectSlot* GetCurrentActiveSlot() const;
    UserMapObjectSlot* GetCurrentActiveOrCompletedSlot() const;
    bool CanRunAnyContract() const;
    std::optional<ItemCount> GetNextSlotPrice() const;
    // The level's price of slot `slotId`, raised by its increment for each other object of the entity.
    static std::optional<ItemCount> LevelSlotPrice(const EntityLevel* level, int slotId, int othersOfEntity);
    // The slot item among the prices of the next slot, and of the last one bought.
    std::optional<ItemCount> GetNextSlotNeedItems() const;
    std::optional<ItemCount> GetCurrentSlotNeedItems() const;
    bool IsSpeedHouseAvailable();
    // The panels hide the premium speed-up where a speed-up house serves.
    bool NeedHideDiamond();
    bool CanRunContract(const ::Contract& contract, const UserMapObjectSlot* slot) const;
    bool CanRunContractByWorkers() const;
    bool CanRunFakeContract(const ::Contract& contract, const UserMapObjectSlot* slot) const;
    // How many of a stock-limited story contract the building has made; 0 without an entry.
    int GetCapacity(int contractId) const;

    std::int64_t EndUseTime = 0;
    SlotList Slots;
    int WorkerIndex = 1;
    bool SkipWorkers = false;
    bool LevelAlreadyDoubled = false;
    engine::Event<UserMapObjectSlot&> RanContractEvent;
    std::map<int, int> Capacity;

protected:
    virtual SlotPtr MakeSlot(int id);
    void AppendSlots(std::size_t count);
    // Grows the list to the record's count and applies its slot entries.
    void ApplySlotRecords(const ServerUserMapObject& data);

private:
    std::optional<ItemCount> SlotItemOfPrice(int slotId) const;
    // This building's own contract for the given one's result; none when it makes no such item.
    std::shared_ptr<::Contract> Resolve(std::shared_ptr<::Contract> contract) const;
    bool CanRunContract(const ::Contract& contract, const UserMapObjectSlot* slot, bool checkItems) const;
    bool IsQueue() const;
    UserMapObjectSlot* FirstFree() const;
    // The given slot, else the first of the list, when it runs.
    UserMapObjectSlot* RunningOrFirst(UserMapObjectSlot* slot) const;
    // Moves every other running slot earlier by `seconds`, never below 0.
    void MoveQueue(const UserMapObjectSlot& skipped, std::int64_t seconds);
    // Items and ticket charges of a boost; false when they do not reach.
    bool PayBoost(std::optional<int>& ticketId);
    void RemovePaid(const ItemCount& price);

    std::weak_ptr<UserMapObjectSpeedUpHouse> _speedUpHouse;
    std::shared_ptr<EntitySpeedupHouse> _speedUpHouseEntity;
    SlotList completedSlotsHelper;
    SlotList activeSlotsHelper;
};
