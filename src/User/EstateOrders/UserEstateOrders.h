#pragma once
// The helicopter's task board of the farm, which only the current player has:
// the slots' orders, the order in the helicopter (key 0 of All), the flights
// left and the rest after the last one, and the score exchanged for estate
// currency. The server decides; the board mirrors each "estate_orders"
// section and predicts its own commands until the answer corrects them.
// Changes go out on the event bus (UserEvents::EstateOrderUpdated,
// EstateOrdersUpdated, EstateActiveOrderUpdated).

#include "Static/Items/ItemCount.h"

#include "engine/core/Disposable.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

class AdOptions;
class UserEstateBuyData;
class UserEstateOrder;
class BaseApiResponse;
struct ServerEstateOrders;

class UserEstateOrders : public std::enable_shared_from_this<UserEstateOrders> {
public:
    using Callback = std::function<void()>;
    using AnswerCallback = std::function<void(const std::shared_ptr<BaseApiResponse>&)>;

    static constexpr std::string_view PATH = "img/orders_estate/";
    // How long an awaited command may take before the loading indicator shows.
    static constexpr float LOADER_DELAY = 0.5f;

    UserEstateOrders();
    ~UserEstateOrders();

    // Applies an "estate_orders" section; nothing for none.
    void Update(const ServerEstateOrders* data);
    // Added when first asked for.
    std::shared_ptr<UserEstateOrder> GetBySlotId(int slotId);
    std::shared_ptr<UserEstateBuyData> GetBuyDataBySlotId(int slotId);

    // Takes the slot's order into the helicopter, for one flight.
    void ActivateOrder(const std::shared_ptr<UserEstateOrder>& userEstateOrder, const Callback& callback = nullptr);
    // Completes the order in the helicopter for its score.
    void EndOrder(const Callback& callback = nullptr);
    // Deletes an offered order (for one flight) or the order in the helicopter. The order is
    // taken by value: the board's own Active may be passed, which the removal empties.
    void RemoveOrder(std::shared_ptr<UserEstateOrder> userEstateOrder, bool isActive,
        const Callback& callback = nullptr, const Callback& beforeUpdateCallback = nullptr);
    // Ends a slot's wait for crystals, or after its advert.
    void SpeedUpOrder(const std::shared_ptr<UserEstateOrder>& userEstateOrder, bool isAdv, const Callback& callback = nullptr);
    // Turns each full ScoreNeed of the score into one estate currency.
    void GetReward(const Callback& callback = nullptr);
    // Asks for the free flights once the rest is over.
    void GetFreeOrders(const Callback& callback = nullptr);
    // Buys a flights offer after an advert, for real money or for crystals.
    void BuyItem(const std::shared_ptr<UserEstateBuyData>& estateBuyData, bool isAdv, bool isReal,
        const AnswerCallback& callBack = nullptr);
    void Free() { All.clear(); }

    std::int64_t TimeToStart() const;
    std::int64_t TimeToFree() const;
    bool NeedGenerateFreeOrders() const { return TimeToFree() < 1; }
    // Flights are left or an order is in the helicopter: the slots show, else the flights offers.
    bool IsActive() const;
    const std::shared_ptr<UserEstateOrder>& ActiveOrder() const { return Active; }
    bool CanEndOrder() const;
    // Never before the server has said how much score one currency takes.
    bool CanGetEstateReward() const { return ScoreNeed > 0 && Score >= ScoreNeed; }
    // With the score of the order in the helicopter once it can end; never while ScoreNeed is 0.
    bool CanGetReward() const;
    // A reward waits, the order in the helicopter can end, or the rest is over with no flight left.
    bool NeedAlarm() const;
    // Once a second while an order is in the helicopter: deletes it when its time ran out
    // short of its count; whether it did.
    bool CheckActiveTimer();

    std::map<int, std::shared_ptr<UserEstateOrder>> All;
    std::map<int, std::shared_ptr<UserEstateBuyData>> BuyDatas;
    std::shared_ptr<UserEstateOrder> Active;
    std::int64_t Stm = 0;
    std::int64_t FreeTm = 0;
    int Score = 0;
    int ScoreNeed = 0;
    int FlightsLeft = 0;
    int FlightsTotal = 0;
    std::optional<int> ActiveSlot;
    std::optional<ItemCount> Reward;

private:
    // The order in the helicopter, made for ActiveSlot and kept under key 0 when there is none.
    void EnsureActive();
    // The slot's pause after its order ended, the helicopter emptied, the rest when no flight is left.
    void ReleaseSlot();
    void ReleaseActive();
    void StartRestWhenNoFlights();
    void StartActiveTimer();
    // The price is the one the player saw when asking: an answer during the advert may change the order's.
    void SendSpeedUp(const std::shared_ptr<UserEstateOrder>& order, const std::optional<ItemCount>& price,
        const AdOptions* adOptions, const Callback& callback);
    void SendBuy(const std::shared_ptr<UserEstateBuyData>& estateBuyData, int money, const AdOptions* adOptions,
        const AnswerCallback& callBack);
    // The answer's orders come without the slots' pause.
    void SkipPauses();

    engine::Disposable _activeTimer;
    bool _removeSended = false;
};
