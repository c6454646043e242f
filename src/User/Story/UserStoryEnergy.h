#pragma once
// The player's story energy as the map model and the HUD counter use it: how
// much there is, taking some, the restore timer, the refill and the window
// that sells more. The story subsystem gives the real one.

#include "Static/Items/ItemCount.h"

#include <cstdint>
#include <optional>

class UserStoryEnergy {
public:
    virtual ~UserStoryEnergy() = default;

    // The story energy now, bonus energy included.
    virtual int Energy() const = 0;
    // The energy the player refills to; none until the story subsystem tells it.
    virtual int MaxEnergy() const { return 0; }
    virtual void RemoveEnergy(int count) = 0;
    // Opens the window that sells story energy.
    virtual void OpenEnergyWindow(bool byUser) = 0;

    // Seconds until the next unit is restored; 0 at or above the cap.
    virtual std::int64_t TimeLeftForEnergy() const { return 0; }
    // A free energy pack, or one paid by an advert, waits for the player.
    virtual bool NeedFreeAlarm() const { return false; }
    virtual bool NeedAdAlarm() const { return false; }
    // The price of refilling to the cap: its count alone, and with its item;
    // 0 and none without a refill shop item.
    virtual int GetNeedEnergyBuyCount() const { return 0; }
    virtual std::optional<ItemCount> GetNeedEnergyBuyItemCount() const { return std::nullopt; }
    // Buys the refill; nothing without a refill shop item.
    virtual void BuyRefill() {}
};
