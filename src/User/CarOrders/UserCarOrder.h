#pragma once
// One slot of the car-order board: the items a customer wants, the prize, and
// the wait before the slot can be served. Only what the order board and its
// car read is here yet; the record updates and the slot's commands come with
// the board's model.

#include "Static/Items/ItemCount.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class AdOptions;

class UserCarOrder {
public:
    static constexpr std::string_view TYPE_NORMAL = "";
    static constexpr std::string_view TYPE_FAKE = "fake";

    explicit UserCarOrder(int id) : Id(id) {}

    int Id;
    std::vector<ItemCount> NeedItems;
    std::vector<ItemCount> PrizeItems;
    std::string Type;
    // Server time (seconds) from which the order can be served.
    std::int64_t Time = 0;
    // A command for this slot is on its way.
    bool QuerySended = false;

    std::int64_t TimeLeft() const;
    // False while a command is on its way, while the slot waits, or (when
    // checked) while the last reward is still to collect.
    bool CanSend(bool checkWithCurrentReward, const AdOptions* adOptions) const;
    // Marks the order as on its way and the board as waiting for the reward.
    bool Send(const AdOptions* adOptions);
    // The count of the first prize entry that is the farmer-pass token.
    int GetFp() const;

    // The farmer-pass tutorial's order, played locally and never sent.
    static std::shared_ptr<UserCarOrder> getFakeFPUserOrder();
};
