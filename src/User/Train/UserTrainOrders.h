#pragma once
// One player's train: its wagons of order boxes, the times of its stay, which
// decide when the train comes in and goes out, the rewards its completed wagons
// bring, and the commands that speed it up and send it off.

#include "Network/Sockets/AliveGuard.h"
#include "Static/Items/ItemCount.h"

#include "engine/core/Event.h"
#include "engine/core/Promise.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class AdOptions;
class BaseApiResponse;
class Item;
class UserData;
class UserTrainGroup;
class UserTrainOrder;
struct ServerTrainOrders;

class UserTrainOrders {
public:
    explicit UserTrainOrders(UserData& user) : User(&user) {}

    UserData* User;
    // Wagons in the order they first arrived.
    std::vector<std::shared_ptr<UserTrainGroup>> Groups;
    // Entry k: what the (k+1)-th completed wagon adds to the reward.
    std::vector<std::vector<ItemCount>> RewardForGroup;
    // The train chest's content; none until a record brought one.
    std::optional<std::vector<ItemCount>> TrainChestReward;
    // The station skin's extra reward by completed-wagon number (from 1).
    std::map<int, std::vector<ItemCount>> SkinRewardForGroup;
    bool IsBuffUsed = false;
    // The arrival (its `TimeStart`) whose box a train-fill buff was spent on, so
    // an answer that leaves the buff unmarked cannot spend it again this stay,
    // however often the station is opened.
    std::optional<std::int64_t> BuffUsedForArrival;
    // Server times (seconds) of the train's arrival and of the end of its stay.
    std::int64_t TimeStart = 0;
    std::int64_t TimeEnd = 0;
    // An awaited train command is running; the station ignores taps meanwhile.
    bool LockedByRequest = false;
    engine::Event<> Updated;

    // Nothing for none; wagons are never removed here, boxes only by a null entry.
    void Update(const ServerTrainOrders* data);
    void InvokeUpdateEvent() { Updated.Invoke(); }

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
    bool HasSkinBonus() const { return !SkinRewardForGroup.empty(); }

    std::shared_ptr<UserTrainGroup> GetGroupById(int id) const;
    // The first box with that id in any wagon.
    std::shared_ptr<UserTrainOrder> GetById(int orderId) const;
    // What `groupsCount` completed wagons add, or the skin's extra for that many.
    std::optional<std::vector<ItemCount>> GetRewardForCompleteGroups(int groupsCount, bool forSkin) const;
    // The distinct items the boxes ask for, filled ones included, wagon by wagon.
    std::vector<std::shared_ptr<Item>> GetNextNeedItems() const;
    // Some unfilled box asks for the item.
    bool IsItemNeed(const Item& item) const;
    bool IsHaveItemInReward(const Item& item) const;
    // Some box could be filled from the inventory now.
    bool CanPutAnyItem() const;
    // Clears every wagon before a friend's train is loaded again.
    void ClearGroups();
    // The reward of the completed wagons, summed per item in first-seen order:
    // the chest stands for its content, pass items only while the pass shows tokens.
    std::vector<ItemCount> GetRewardOfCompletedGroups() const;

    // Crystals for bringing the train in now; 0 when the level prices no wait.
    int GetMoney2ForSpeedUp() const;
    // Rejected without an exception when the crystals are short or the level has no price.
    engine::Promise<void> SpeedUp(const AdOptions* adOptions);
    // Sends the train off empty; rejected while a wagon is completed.
    engine::Promise<void> Remove();
    // Sends the train off with `reward`; rejected without a completed wagon.
    engine::Promise<void> GetReward(std::vector<ItemCount> reward, const AdOptions* adOptions);
    // Asks the server for the train's state and applies it.
    engine::Promise<void> TrainInfo();
    // Doubles the reward through a watched advert and sends the train off with it.
    engine::Promise<void> ShowAd(std::vector<ItemCount> reward);
    // Sends the train off, with its reward when a wagon is completed, then calls back.
    void Send(bool needPresendWindow, std::function<void()> afterSendCallback);
    void PlaySoundOpenWindow();

private:
    // The reward step and the send step of Send.
    void ShowReward(const std::vector<ItemCount>& itemsToDrop, const std::function<void()>& afterSend);
    void SendOff(const std::vector<ItemCount>& itemsToDrop, const std::function<void()>& afterSend);
    void AfterSend(const std::function<void()>& afterSendCallback);
    // Applies an awaited command's answer and lifts the locks.
    void OnAnswer(const std::shared_ptr<BaseApiResponse>& answer);
    void NotifyFarmerPassLater() const;
    // The arrival price; none, logged, for a level without a speed-up period.
    std::optional<int> SpeedUpPrice() const;

    bool _forceNeedComeIn = false;
    bool _forceNeedComeOut = false;
    AliveGuard _alive;
};
