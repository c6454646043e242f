#pragma once
// The grill bar: order slots that each ask for one kind of item and give a
// reward, then rest for a cooldown the player may cut short for a price.
// The slots are kept as the server sent them.

#include "Network/Queries/ServerObjects/GrillBar/ServerGrillBarSlot.h"
#include "Static/Items/ItemCount.h"

#include "engine/core/Promise.h"
#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>

struct ServerGrillBar;

class UserGrillBar {
public:
    engine::json::OrderedMap<int, ServerGrillBarSlot> Slots;

    int SlotCount() const { return static_cast<int>(Slots.size()); }

    // Applies a "grillbar" part; none changes nothing. A known slot takes a
    // record only when it carries the items asked for.
    void Update(const ServerGrillBar* record);

    // Seconds until the slot's cooldown ends; negative once it has.
    std::int64_t GetSlotCooldown(int index) const;
    bool IsSlotOnCD(int index) const { return GetSlotCooldown(index) > 0; }
    std::string GetSlotIcon(int index) const;
    std::optional<ItemCount> GetInItems(int index) const;
    std::optional<ItemCount> GetOutItems(int index) const;
    std::optional<ItemCount> GetSpeedUpPrice(int index) const;
    // What the player lacks of the items asked for, never below 0.
    std::optional<ItemCount> GetNeedItems(int index) const;
    // The crystal value of the missing items.
    int GetSlotAddBuyPrice(int index) const;

    // Completes the order; the items asked for and the reward come with the answer.
    engine::Promise<void> RunSlotContract(int index);
    // Pays the slot's speed-up price and ends its cooldown at once; false, with
    // nothing sent, when the player cannot pay or the slot is unknown.
    bool SpeedUpSlot(int index);

private:
    const ServerGrillBarSlot* Slot(int index) const;
};
