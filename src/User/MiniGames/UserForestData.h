#pragma once
// A player of the forest room: the free key timer, the contents of the free
// and the bought key packs, and the key contracts.

#include "Static/Items/ItemCount.h"
#include "User/MiniGames/UserMiniGameData.h"

#include <cstdint>
#include <memory>
#include <vector>

struct ServerMiniGameForestPlayer;

class UserForestData : public UserMiniGameData {
public:
    using UserMiniGameData::UserMiniGameData;

    // When the next free key pack is due, Unix seconds.
    std::uint32_t FreeKeyTime = 0;
    std::vector<ItemCount> FreeItems;
    std::vector<ItemCount> BankItems;

    // Absent keys keep their values; the lists arrive whole.
    void UpdateForestData(const ServerMiniGameForestPlayer* data);
    std::shared_ptr<UserMiniGameBarigaSlot> AddSlot(int id);
    // Whole seconds until the free keys, never below 0.
    int FreeKeysTimeLeft() const;
    bool CanGetFreeKeys() const { return FreeKeysTimeLeft() < 1; }
    // Some key contract can start.
    bool CanGetKeys() const;
    bool NeedKeyAlarm() const { return CanGetFreeKeys() || CanGetKeys(); }
};
