#pragma once
// A player's car-order board, which only the current player has: the orders
// by slot, the reward the car brings back for the last sent order, and whether
// that reward is still awaited. Every answer's "cordr2" section is applied here.

#include "Static/Items/ItemCount.h"

#include "engine/core/Event.h"
#include "engine/core/Promise.h"
#include "engine/core/Reactive.h"
#include "engine/core/Vector.h"

#include <map>
#include <memory>
#include <vector>

class AdOptions;
class Item;
class UserCarOrder;
class UserItems;
struct ServerCarOrders;

class UserCarOrders : public std::enable_shared_from_this<UserCarOrders> {
public:
    // Entries are added and updated, never removed.
    std::map<int, std::shared_ptr<UserCarOrder>> All;
    // Non-empty once the reward of the last sent order has arrived.
    engine::ReactiveProperty<std::vector<ItemCount>> CurrentReward;
    engine::ReactiveProperty<std::vector<ItemCount>> ExtraReward;
    engine::ReactiveProperty<std::vector<ItemCount>> BonusReward;
    // Advert point offered in the reward window.
    int AdvertId = 0;
    // An order was sent and its reward has not arrived yet.
    bool WaitingForReward = false;
    // Raised at the end of every update that received a section.
    engine::Event<> Updated;

    // Applies a "cordr2" section; nothing for none.
    void Update(const ServerCarOrders* data);
    std::shared_ptr<UserCarOrder> GetById(int id) const;
    // In ascending sort key; equal keys keep the order of the slots by id.
    std::vector<std::shared_ptr<UserCarOrder>> GetOrdersSorted() const;
    bool CanGetReward() const { return !CurrentReward.Value().empty(); }
    // Some order could be sent now, without an advert.
    bool HaveOrdersCanSend(bool checkWithCurrentReward) const;
    // Some order on offer asks for the item.
    bool IsItemNeed(const Item& item) const;
    // The orders whose prize holds a farmer-pass item, once per such prize entry.
    std::vector<std::shared_ptr<UserCarOrder>> getAllWithFPTokens() const;
    bool IsSomethingWithFPTokens() const { return !getAllWithFPTokens().empty(); }
    // Percent added to a prize of coins or experience by the current player's
    // running VIP offer and order-board buffs; 0 for other items.
    static int GetBonus(const Item& item);
    // Takes the reward with "carorderrwrd2"; the reward, its extra part and the
    // bonus go into the player's items and fly from the car, farmer tokens
    // doubled by the double tokens held. With an advert reward on offer the
    // reward window shows first and the take waits for it. Rejected when none waits.
    engine::Promise<void> GetReward();
    // Watchers of the reward wait for a non-empty list, so emptying it wakes none.
    void ResetReward();

private:
    // The delivery car's parking cell, where the reward is taken.
    static constexpr int CAR_X = 24;
    static constexpr int CAR_Y = 67;

    // Queues the take, with the watched advert's keys when given.
    static void TakeReward(const AdOptions* adOptions);
    // Adds the reward (and the watched advert's reward) and the bonus, and drops them from the car.
    static void DropReward(const std::vector<ItemCount>& reward, const std::vector<ItemCount>& bonus,
        const std::vector<ItemCount>* advertReward);
    static engine::Vector3 CarWorldPoint();
    // The list with the counts of the other list's items added; new items at the end.
    static std::vector<ItemCount> Merged(std::vector<ItemCount> into, const std::vector<ItemCount>& more);
    // Each double token held turns one farmer token won into two.
    static void DoubleFPTokens(UserItems& held, const std::vector<ItemCount>& reward, const std::vector<ItemCount>& bonus);
    // The current reward with the extra reward's counts added to the same items.
    std::vector<ItemCount> MergedReward() const;
};
