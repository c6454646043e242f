#pragma once
// A chest of the party forest: opened with keys or premium currency, then
// waiting until its end time unless the wait is bought off.

#include "Static/Items/ItemCount.h"

#include "engine/core/Event.h"

#include <cstdint>
#include <vector>

struct PartyForestChestData;

class PartyForestChest {
public:
    explicit PartyForestChest(std::int32_t id) : Id(id) {}

    std::vector<ItemCount> InItems;
    std::vector<ItemCount> OutItems;
    std::vector<ItemCount> SpeedupItems;
    // A command for the chest is on its way.
    bool QuerySent = false;
    const std::int32_t Id;
    // Server seconds at which the chest opens again.
    std::int32_t EndTime = 0;
    engine::Event<> OnUpdated;

    // Present members replace; a record with none changes nothing.
    void Update(const PartyForestChestData& data);
    std::int64_t TimeLeft() const;
    // Both holding tests open the bank when premium or soft currency alone is short.
    bool CanRun() const;
    bool CanSpeedUp() const;
    // Priced in premium currency only (an empty price too).
    bool IsCrystal() const;
    int SpeedUp() const { return SpeedupItems.empty() ? 0 : SpeedupItems.front().Count; }
};
