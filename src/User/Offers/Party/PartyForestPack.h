#pragma once
// A tool pack of the party forest: the free pack on a cooldown (doubled by an
// advert), a pack sold for items, or the real-money pack of a bank position.

#include "Static/Items/ItemCount.h"

#include "engine/core/Event.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class UserBankItem;
struct PartyForestPackData;

class PartyForestPack {
public:
    explicit PartyForestPack(std::int32_t id) : Id(id) {}

    // None for the free pack and the real-money pack.
    std::optional<std::vector<ItemCount>> InItems;
    std::optional<std::vector<ItemCount>> OutItems;
    bool QuerySent = false;
    const std::int32_t Id;
    std::int32_t AdpId = 0;
    // Server seconds until which the pack waits.
    std::int32_t EndTime = 0;
    std::int32_t BankPos = 0;
    engine::Event<> OnUpdated;

    // Present members replace; a record with none changes nothing.
    void Update(const PartyForestPackData& data);
    std::int64_t TimeLeft() const;
    // Opens the bank when premium or soft currency alone is short.
    bool CanRun() const;
    std::shared_ptr<UserBankItem> BankItem() const;
    bool IsFree() const { return !InItems && BankPos == 0; }
    bool IsReal() const { return BankPos != 0; }
};
