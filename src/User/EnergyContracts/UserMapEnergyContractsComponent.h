#pragma once
// The energy contracts of a story island or the party map: per numbered slot,
// when its running contract ends and the advert point the server offers on it.
// Starting, collecting and speeding up are queued to the server; the caller
// moves the items (the inputs on start, the energy on collect).

#include "User/Map/Components/UserMapAbstractComponent.h"

#include "Core/Ads/AdOptions.h"
#include "Network/Sockets/AliveGuard.h"
#include "Static/Story/Energy/EnergyContract.h"

#include "engine/core/Event.h"
#include "engine/core/Promise.h"
#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

class UserMapEnergyContractsComponent : public UserMapAbstractComponent {
public:
    // The slot time of a free slot.
    static constexpr std::int64_t FREE_SLOT = -1;

    // Raised after every change of slot times or adverts.
    engine::Event<> OnUpdate;
    // Raised after a contract is collected.
    engine::Event<> OnEndContract;
    // Slot id -> the advert point the server offers on it.
    std::map<std::int32_t, std::int32_t> Adverts;
    // Slot id -> game time (seconds) at which its contract ends; FREE_SLOT when
    // free. Kept in the order slots were first recorded.
    engine::json::OrderedMap<std::int32_t, std::int64_t> SlotTimes;
    // Slot id -> the island's contract for it; empty until Init.
    engine::json::OrderedMap<std::int32_t, EnergyContract> EnergyContracts;

    void Update(const ServerUserMap* serverData) override;
    void Init(engine::json::OrderedMap<std::int32_t, EnergyContract> energyContracts);

    // FREE_SLOT for a slot without an entry.
    std::int64_t GetSlotTime(std::int32_t slotId) const;
    bool IsAnyContractStarted() const;
    virtual bool IsAnyContractDone() const;
    // Some opened, free slot whose inputs the player holds in this map's area.
    virtual bool IsAnyContractCanStart() const;
    // The longest wait until a running slot is done; 0 without slot times.
    std::int64_t MaxDoneTimeLeft() const;
    std::vector<EnergyContract> AllDoneContracts() const;
    // A rewarded advert is ready for the slot's advert point (logged when not).
    bool CheckAd(std::int32_t slotId) const;

    // `endTime` is now plus the contract's time.
    void StartContract(std::int32_t slotId, std::int64_t endTime);
    void EndContract(std::int32_t slotId);
    // Collects after a watched advert: sent alone with the input locked;
    // resolved once the answer has been applied.
    engine::Promise<void> EndContract(std::int32_t slotId, const AdOptions& adOptions);
    void SpeedUpContract(std::int32_t slotId, std::int32_t adPointId, const std::optional<AdOptions>& adOptions);
    // Pays the contract's crystals; false (the bank may open) when short.
    bool TrySpeedUpContract(std::int32_t slotId);
    // Shows the contract's speed-up advert; the speed-up follows its view.
    bool TrySpeedUpContractByAd(std::int32_t slotId);
    engine::Promise<AdOptions> ShowAd(std::int32_t slotId);

protected:
    // The player's bought energy slots, kept by the expedition model.
    virtual int OpenedSlotsCount() const;

private:
    int AreaId() const;
    const EnergyContract* ContractOf(std::int32_t slotId) const;
    // Frees the slot and its alarm; false when it has no time entry.
    bool FreeSlot(std::int32_t slotId);

    AliveGuard _alive;
};
