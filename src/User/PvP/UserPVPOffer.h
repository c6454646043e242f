#pragma once
// The PvP contest room: its orders and players, the player's airship capacity
// and contest store, and what the contest screens derive from them (places,
// the winners, the speed-up and capacity prices). The player record names the
// room; the global "fair" fills it only for the room so named.

#include "Network/Queries/ServerObjects/Channels/ServerChannel.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class UserData;
class UserPVPOrder;
class UserPVPPlayer;
struct ServerPvpLocalOffer;
struct ServerPvpOffer;

class UserPVPOffer {
public:
    static constexpr int MAX_ORDERS_COUNT = 6;

    // `user` is the owning current player, whose push sockets carry the room's channel.
    explicit UserPVPOffer(UserData* user = nullptr) : _user(user) {}
    ~UserPVPOffer();
    UserPVPOffer(const UserPVPOffer&) = delete;
    UserPVPOffer& operator=(const UserPVPOffer&) = delete;

    // The room's shared data; ignored unless its "id" is this room's.
    void UpdateGlobal(const ServerPvpOffer& data);
    // The player's entry; a new "id" starts a new room with nothing of the old one.
    void UpdateLocal(const ServerPvpLocalOffer& data);

    UserData* Owner() const { return _user; }

    // The first player that is the current player; none when the player is not in the room.
    std::shared_ptr<UserPVPPlayer> CurrentPlayer() const;
    std::shared_ptr<UserPVPOrder> OrderById(int id) const;
    std::shared_ptr<UserPVPPlayer> PlayerById(int id) const;
    std::int64_t TimeLeft() const;
    // Places by score with the cargo on board; the room's size for a player not in it.
    int getCurrentPlayerPlace() const;
    // Places by score alone, equal scores the higher id first; the room's size for a player not in it.
    int getPlayerPlace(const UserPVPPlayer* player) const;
    bool isCurrentPlaceIsWinner() const { return getCurrentPlayerPlace() < 4; }
    // Sorts Players by score and returns the best three.
    std::vector<std::shared_ptr<UserPVPPlayer>> Winners();
    int getMaxScore() const;
    // True when the player is not in the room.
    bool isGotPrize() const;
    std::int64_t AirshipTimeLeft() const;
    std::int64_t AirshipTimeEnd() const;
    std::int64_t AirshipTimeTotal() const;
    // Premium currency to bring the flying airship back now, in proportion to the time left.
    int Money2ForSpeedUpAirShip() const;
    // Premium currency of a whole flight.
    int Money2ForFoolSpeedUpAirShip() const;
    // Capacity purchases made so far.
    int getAddSlotK() const;
    ::ItemCount AddCapacityPrice() const;
    void setCapacity(int val) { AirshipCapacity = val; }
    bool isItemNeed(int itemId) const;
    void playAlarm() {}

    // --- The contest store, which nothing fills yet.
    // The store's count, with the airship's load while the airship is not flying.
    int ItemCount(int itemId) const;
    int FutureItemCount(int itemId) const;
    int AirshipItemsCount() const;
    std::vector<::ItemCount> getAllStoreAndAirshipItems() const;
    int getAllStoreAndAirshipItemsMoney() const;
    bool CanCollectSome() const;

    std::optional<ServerChannel> _serverChannel;
    // Sent as "pvp_type".
    int Type = 1;
    std::string RoomId;
    std::int64_t EndTime = 0;
    std::vector<std::shared_ptr<UserPVPOrder>> Orders;
    std::vector<std::shared_ptr<UserPVPPlayer>> Players;
    engine::json::OrderedMap<int, int> Items;
    int AirshipCapacity = 0;
    int MaxPlayersCount = 0;

private:
    void ApplyOrders(const ServerPvpOffer& data);
    void ApplyPlayers(const ServerPvpOffer& data);

    UserData* _user;
};
