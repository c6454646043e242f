#pragma once
// The current player's car-order board: the orders by slot, the reward the
// car brings back for the last sent order, and whether that reward is still
// awaited. The server's section and the reward window come with the board's
// full model; the map's order board and car read this much.

#include "Static/Items/ItemCount.h"

#include "engine/core/Event.h"
#include "engine/core/Promise.h"
#include "engine/core/Reactive.h"

#include <map>
#include <memory>
#include <vector>

class UserCarOrder;

class UserCarOrders {
public:
    // The current player's board: only the current player has one. None until
    // the player's record brings the board's section.
    static inline std::shared_ptr<UserCarOrders> Current;

    std::map<int, std::shared_ptr<UserCarOrder>> All;
    // Non-empty once the reward of the last sent order has arrived.
    engine::ReactiveProperty<std::vector<ItemCount>> CurrentReward;
    // An order was sent and its reward has not arrived yet.
    bool WaitingForReward = false;
    engine::Event<> Updated;

    bool CanGetReward() const { return !CurrentReward.Value().empty(); }
    // The reward goes into the player's items; rejected when none waits.
    engine::Promise<void> GetReward();
    // Watchers of the reward wait for a non-empty list, so emptying it wakes none.
    void ResetReward();
};
