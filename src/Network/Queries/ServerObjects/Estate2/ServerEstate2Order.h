#pragma once
// The postman order of the second estate and its timing rules, against
// GameTime::Now().

#include "Network/Queries/ServerObjects/Estate2/ServerEstate2Slot.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>
#include <vector>

struct ServerEstate2Order {
    // Time from which the postman is available.
    std::int64_t NextPostmanTime = 0;
    // Deadline of the current order.
    std::optional<std::int64_t> OrderTime;
    // Prices to speed the postman up.
    std::optional<std::vector<ItemCount>> GloabalSpeedUpPrices;
    std::optional<std::vector<ServerEstate2Slot>> ServerEstate2Slots;
    int AdvertPoint = 0;
    std::optional<std::vector<ItemCount>> Rewards;
    int NeedOrders = 0;
    // Number of the current order.
    int OrderNumber = 0;
    // The order is done and its reward waits.
    bool IsEnd = false;
    // The order belongs to the tutorial.
    bool IsTutor = false;

    // The player has acted on the order and its answer is still due; the
    // client's own mark, neither read nor written.
    bool Dirty = false;

    void SetDirty() { Dirty = true; }
    // -1 without a deadline; else the time to the deadline, never below 0.
    std::int64_t LeftOrderTime() const;
    bool NeedOrderTimer() const { return LeftOrderTime() > 0; }
    // False once the deadline has passed; else whether the postman is available.
    bool OrderAvailable() const;
    bool PostmanAvailable() const;
    bool OrderFailed() const { return !IsEnd && LeftOrderTime() == 0; }
    bool NeedShowTakeReward() const { return IsEnd; }
    // The first speed-up price; none when the server sent none.
    std::optional<ItemCount> GlobalSpeedUpPrice() const;
};

ENGINE_JSON_RECORD(ServerEstate2Order);
