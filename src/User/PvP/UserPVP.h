#pragma once
// The PvP airship contest of the current player: the contest's time windows,
// the room the player is in (from the player record's "fair" and the global
// "fair"), and the contest's commands. The server decides scores, places and
// prizes; the commands change nothing locally beyond what the player must see
// at once, and their answers go through the answer dispatcher.

#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Event.h"
#include "engine/core/Promise.h"

#include <functional>
#include <memory>
#include <vector>

class UserData;
class UserPVPOffer;
class UserPVPOrder;
class UserPVPTime;
struct ServerPvpLocalOffer;
struct ServerPvpOffer;
struct ServerSchedule;

class UserPVP {
public:
    using Cargo = std::vector<std::pair<std::shared_ptr<UserPVPOrder>, int>>;

    explicit UserPVP(UserData* user = nullptr);
    ~UserPVP();
    UserPVP(const UserPVP&) = delete;
    UserPVP& operator=(const UserPVP&) = delete;

    // The player record's "fair" and "fair_times", or the global "fair"; any may be none.
    void Update(const ServerPvpLocalOffer* LocalData, const ServerPvpOffer* GlobalData,
        const std::vector<ServerSchedule>* PVPTimes);

    std::shared_ptr<UserPVPOffer> GetOffer() const { return Offer; }
    std::shared_ptr<UserPVPTime> getById(int id) const;
    // The windows not over yet, in order of arrival.
    std::vector<std::shared_ptr<UserPVPTime>> getAllActiveTimes() const;
    // The window running now, else the first still to come; none when all are over.
    std::shared_ptr<UserPVPTime> NextTime() const;

    // --- Commands (UserPVP.Commands.cpp): sent alone with input locked; a failed
    // command leaves its promise unsettled, the request layer reports it.

    // Enters the window ("fairinit").
    engine::Promise<void> enter(const UserPVPTime& pvpTime);
    // Sends the cargo ("fairgoodssend"); once the answer is applied the current player's airship carries it.
    engine::Promise<void> sendAirship(const Cargo& items);
    // Collects the airship that is back ("fairordend").
    engine::Promise<void> CollectOrder();
    // Takes the contest's prize ("fairrwrd").
    engine::Promise<void> GetPrize(const UserPVPOffer& pvpOffer);
    // Buys the next capacity of the current room ("fairaddcpct"); the argument is not used.
    engine::Promise<void> pvpIncreaseCapacity(const UserPVPOffer* userPVPOffer);
    // Empties the contest store ("fairclrstore"); the callback is not used.
    engine::Promise<void> ClearStoreAfterPrize(const UserPVPOffer& pvpOffer, int type, std::function<void()> callback);
    // Brings the airship back now for a contest ticket or premium currency
    // ("fairgoodsget"); nothing changes when the player is short.
    void SpeedUpAirship(bool byTicket);

    std::vector<std::shared_ptr<UserPVPTime>> AllTimes;
    // None until the first contest data; kept afterwards.
    std::shared_ptr<UserPVPOffer> Offer;
    UserData* User;
    // Raised after room data from the player record (or the first room) was applied.
    engine::Event<> Updated;

private:
    std::shared_ptr<UserPVPOffer> MakeOffer();

    AliveGuard _alive;
};
