#pragma once
// One slot of the car-order board: the items a customer wants, the prize, and
// the wait before the slot can be served. The server makes every order; the
// slot applies its records and sends the player's commands about it.

#include "Static/Items/ItemCount.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class AdOptions;
class CarOrderSource;
class Item;
struct ServerCarOrder;

class UserCarOrder : public std::enable_shared_from_this<UserCarOrder> {
public:
    static constexpr std::string_view TYPE_NORMAL = "";
    static constexpr std::string_view TYPE_FP = "fp";
    static constexpr std::string_view TYPE_TNT = "tnt";
    static constexpr std::string_view TYPE_RACEUPGRADE = "race_upgrade";
    static constexpr std::string_view TYPE_STROY = "stroy";
    static constexpr std::string_view TYPE_CLEAR = "clear";
    static constexpr std::string_view TYPE_SUBMARINE = "submarine";
    static constexpr std::string_view TYPE_FOREST = "forest";
    static constexpr std::string_view TYPE_FAKE = "fake";
    static constexpr std::string_view TYPE_NY2 = "ny2";

    explicit UserCarOrder(int id) : Id(id) {}
    UserCarOrder(int id, const ServerCarOrder& data);

    int Id;
    std::shared_ptr<CarOrderSource> Source;
    std::vector<ItemCount> NeedItems;
    std::vector<ItemCount> PrizeItems;
    std::string Type;
    // Server time (seconds) from which the order can be served; 0 after a speed-up.
    std::int64_t Time = 0;
    // End of a time-limited order's window.
    std::int64_t TimeLimit = 0;
    bool IsLimitTimeOrder = false;
    int Sort = 0;
    std::optional<int> AdvertId;
    // An advert order whose advert was available at the last update.
    bool IsSavedAdvert = false;
    // Sent without items.
    bool Free = false;
    // A command for this slot is on its way.
    bool QuerySended = false;

    // Applies one slot record; a repeated or earlier wait of the same kind is ignored.
    void Update(const ServerCarOrder& data);

    bool IsNormal() const { return Type == TYPE_NORMAL; }
    bool IsFP() const { return Type == TYPE_FP; }
    bool IsRaceUpgrade() const { return Type == TYPE_RACEUPGRADE; }
    bool IsStroy() const { return Type == TYPE_STROY; }
    bool IsClear() const { return Type == TYPE_CLEAR; }
    bool IsSubmarine() const { return Type == TYPE_SUBMARINE; }
    bool IsForest() const { return Type == TYPE_FOREST; }
    bool IsNy2() const { return Type == TYPE_NY2; }
    bool HasAdvert() const { return AdvertId.has_value(); }

    std::int64_t TimeLeft() const;
    bool IsReady() const { return TimeLeft() < 1 && !QuerySended; }
    // No order is on offer in the slot.
    bool IsRemoved() const;
    std::int64_t TimeLimitLeft() const;
    // A time-limited order whose window has closed and that nobody has replaced yet.
    bool IsLimitTimeNotRefreshed() const;

    // False while the last reward waits (when checked); free and advert orders
    // skip the item check; others need their items, no wait and no command on its way.
    bool CanSend(bool checkWithCurrentReward, const AdOptions* adOptions) const;
    // Pays the items (unless free or with an advert) and queues "carorderend2".
    bool Send(const AdOptions* adOptions);
    // Deletes the order on offer; the slot then waits for a new one.
    bool Remove();
    // Buys off the slot's wait with crystals.
    bool SpeedUp();
    // Ends the slot's wait after a watched advert, without payment.
    bool SpeedUp(const AdOptions& adOptions);
    // Crystals for SpeedUp() now; 0 when the level has no speed-up period.
    int GetMoney2ForSpeedUp() const;
    // The count of the first prize entry of the item, raised by the board's bonus percent.
    int GetItemAmountWithBuffs(const Item& item) const;
    // Coins and experience of the prize with the board's bonuses; 0 without a catalogue.
    int GetMoney1() const;
    int GetExp() const;
    // The count of the first prize entry that is the farmer-pass token.
    int GetFp() const;
    void SaveIsAd();

    // The farmer-pass tutorial's order, played locally and never sent.
    static std::shared_ptr<UserCarOrder> getFakeFPUserOrder();

private:
    void ApplyTime(const ServerCarOrder& data);
    bool StartSpeedUp();
    void QueueSpeedUp(int money2, const AdOptions* adOptions, bool pendingSet);
    // The answer's step: clears the pending mark when this command set it.
    std::function<void()> ClearPendingOnAnswer(bool pendingSet);
    int GetItemAmountWithBuffs(const std::shared_ptr<Item>& item) const;

    // The Time that the last speed-up cleared; 0 otherwise.
    std::int64_t _timeBeforeSpeedUp = 0;
};
