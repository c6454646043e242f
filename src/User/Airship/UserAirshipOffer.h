#pragma once
// The airship fair's room: its orders, its players, its push channel, the
// airship's capacity and what the next one costs, and the values the fair's
// windows read from them (time left, the speed-up price, the loading prize,
// places). Derived values are computed on every read.

#include "Network/Queries/ServerObjects/Channels/ServerChannel.h"
#include "Static/Items/ItemCount.h"

#include "engine/core/Promise.h"
#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class Item;
class UserAirshipOrder;
class UserAirshipPlayer;
class UserData;
struct ServerUserAirshipOffer;

class UserAirshipOffer {
public:
    static constexpr int MAX_ORDERS_COUNT = 6;

    // `user` is the owning current player, whose push sockets carry the room's channel.
    explicit UserAirshipOffer(UserData& user) : _user(&user) {}

    UserData& Owner() const { return *_user; }

    // A new "id" switches rooms: orders and players start empty and the old channel is left.
    void Update(const ServerUserAirshipOffer& record);

    // The first player that is the current player; none without one.
    std::shared_ptr<UserAirshipPlayer> CurrentPlayer() const;
    std::int64_t TimeLeft() const;
    std::string TimeLeftString() const;
    // True without a current player.
    bool GotPrize() const;
    std::int64_t AirshipTimeLeft() const;
    std::int64_t AirshipTotalTime() const;
    // Premium currency to bring the airship back now, in proportion to the flight time left.
    int Money2ForSpeedUp() const;
    int ThresholdCurProgress() const;
    int ThresholdMaxProgress() const;
    std::optional<ItemCount> ThresholdReward() const;
    bool HasNextCapacity() const { return AirshipNextCapacity != 0; }
    // Resolved once a next capacity is known.
    engine::Promise<void> WaitNextCapacity() const;
    // The capacity bought above the starting one.
    int AddSlotK() const;
    void IncreaseCapacity();
    int LoadingCapacity() const;
    int LoadingScore() const;
    // The prizes of what is loaded, the score points at the head.
    std::vector<ItemCount> GetLoadingPrize() const;
    // Each loading prize with its count raised by the player's airship skin.
    std::vector<std::pair<ItemCount, ItemCount>> GetLoadingPrizeWithBonus() const;
    std::shared_ptr<UserAirshipPlayer> GetPlayerById(int id) const;
    std::shared_ptr<UserAirshipOrder> GetOrderById(int id) const;
    // Places sort Players in place; the last of the sorted list, and a player
    // not in it, get the room's size.
    int GetPlayerPlace(const UserAirshipPlayer* player);
    int GetCurrentPlayerPlace();
    bool IsItemNeed(const Item* item) const;
    void PlayAlarm() {}

    // Sets the sent count of each listed order ("g": order id to units); unknown ids are skipped.
    void SetSentCounts(const engine::json::OrderedMap<int, int>& sent);

    std::string RoomId;
    std::vector<std::shared_ptr<UserAirshipOrder>> Orders;
    std::vector<std::shared_ptr<UserAirshipPlayer>> Players;
    std::optional<ServerChannel> Channel;
    int AirshipCapacity = 0;
    int AirshipNextCapacity = 0;
    ItemCount AirshipPriceCapacity;
    std::int64_t EndTime = 0;
    int MaxPlayerCount = 0;

private:
    void SwitchRoom();
    // Returns the current player's sent counts when its entry carried them.
    const engine::json::OrderedMap<int, int>* ApplyPlayers(const ServerUserAirshipOffer& record);
    void ApplyOrders(const ServerUserAirshipOffer& record);
    int PlaceInSorted(const std::function<bool(const UserAirshipPlayer&)>& matches) const;

    UserData* _user;
    engine::Promise<void> _waitNextCapacity;
};
