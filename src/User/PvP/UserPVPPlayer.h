#pragma once
// One player of the PvP contest room: score, prize taken, and the airship:
// at home and empty, flying with its cargo, or back to be collected.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class UserData;
class UserPVPOffer;
class UserPVPOrder;
struct ServerPvpPlayerOrder;

class UserPVPPlayer {
public:
    using Cargo = std::vector<std::pair<std::shared_ptr<UserPVPOrder>, int>>;

    UserPVPPlayer(int id, UserPVPOffer* offer) : offer(offer), Id(id) {}

    // The player is made once, from the first "info"; cargo naming no order of the room is skipped.
    void Update(const ServerPvpPlayerOrder& record);

    int ScoreOnAirShip() const;
    int ScoreWithAirShip() const { return Score + ScoreOnAirShip(); }
    std::int64_t AirshipTimeLeft() const;
    // Home and empty: the airship can be loaded.
    bool isAirshipWait() const { return AirshipOrders.empty() && AirshipTimeEnd == 0; }
    // Back with its cargo: the result can be collected.
    bool isAirShipFinished() const { return !AirshipOrders.empty() && AirshipTimeLeft() == 0; }
    // 0 to 1 through the flight; 0 before any.
    float getAirshipProgress() const;
    void resetAirship();
    void onSpeedUpAdv();
    void onSpeedUpMoney2() { AirshipTimeEnd = 0; }
    void onSendAirship(Cargo items) { AirshipOrders = std::move(items); }
    // The cargo count of the order; 0 when it carries none.
    int CargoOf(const UserPVPOrder& order) const;

    UserPVPOffer* offer;
    int Id;
    std::shared_ptr<UserData> User;
    int Score = 0;
    bool GotPrize = false;
    // 0 while the airship is at home.
    std::int64_t AirshipTimeEnd = 0;
    Cargo AirshipOrders;
};
