#pragma once
// One player's train: its wagons of order boxes and the times of its stay,
// which decide when the train comes in and goes out. The server's section,
// the rewards and the train's commands come with the train's full model; the
// station and the train on the map read this much.

#include "engine/core/Event.h"
#include "engine/core/Promise.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Item;
class UserTrainGroup;

class UserTrainOrders {
public:
    // Wagons in the order they first arrived.
    std::vector<std::shared_ptr<UserTrainGroup>> Groups;
    // Server times (seconds) of the train's arrival and of the end of its stay.
    std::int64_t TimeStart = 0;
    std::int64_t TimeEnd = 0;
    // An awaited train command is running; the station ignores taps meanwhile.
    bool LockedByRequest = false;
    engine::Event<> Updated;

    std::int64_t TimeLeftToStart() const;
    std::int64_t TimeLeftToEnd() const;
    bool NeedComeIn() const;
    bool NeedComeOut() const;
    int CompletedGroupsCount() const;
    // True without wagons.
    bool IsAllComplete() const;
    // Boxes of all wagons, respectively the filled ones.
    int OrdersCount() const;
    int CompletedOrdersCount() const;
    // Some unfilled box asks for the item.
    bool IsItemNeed(const Item& item) const;

    // Sends the completed wagons off and then calls back; the command comes
    // with the full model, so this form sends nothing and nothing follows.
    void Send(bool needPresendWindow, const std::function<void()>& afterSendCallback);
    // Asks the server for the train's state and applies it; this form has no
    // request yet and applies the state as it is.
    engine::Promise<void> TrainInfo();
    void InvokeUpdateEvent() { Updated.Invoke(); }
};
