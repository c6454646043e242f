#pragma once
// A contract slot of the current player's mini-game entry: a price in items
// becomes a product after a timer, which crystals can cut short.

#include "Static/Items/ItemCount.h"

#include <cstdint>
#include <vector>

class UserMiniGameData;
struct ServerMiniGameSubmarineSlot;

class UserMiniGameBarigaSlot {
public:
    UserMiniGameBarigaSlot(UserMiniGameData* user, int slotId) : User(user), SlotId(slotId) {}

    UserMiniGameData* const User;
    const int SlotId;
    std::vector<ItemCount> InItems;
    std::vector<ItemCount> OutItems;
    // A start command for the slot is on its way.
    bool QuerySent = false;
    // Crystals to finish a contract at its start.
    int FullSpeedUpPrice = 0;
    // Seconds a contract takes.
    int FullDuration = 0;
    std::int64_t EndTime = 0;

    // Absent keys keep their values.
    void Update(const ServerMiniGameSubmarineSlot* data);
    std::int64_t TimeLeft() const;
    // Crystals to finish the running contract now.
    int SpeedUp() const;
    // A new contract can start and its price is held. With `needOpenBank` a
    // price short only of coins or only of crystals opens the bank: badges and
    // button states, redrawn every second, ask without it.
    bool CanRun(bool needOpenBank = true) const;
    // The part of each in-item the player lacks, for those short by at least one.
    std::vector<ItemCount> MissingInItems() const;
};
