#pragma once
// The airship fair of the current player: the scheduled fair windows, the room
// the player joined, and the player's actions there (join a window, send the
// loaded airship, bring it back early, buy capacity, take the final prize and
// clear the fair store), each changing the model at once where the player must
// see it and sending one server command.

#include "Network/Sockets/AliveGuard.h"
#include "Static/Items/ItemCount.h"

#include "engine/core/Promise.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class BaseApiResponse;
class UserAirshipOffer;
class UserAirshipOrder;
class UserData;
class UserPVPTime;
struct ServerSchedule;
struct ServerUserAirshipOffer;

class UserAirship {
public:
    using AnswerCallback = std::function<void(const std::shared_ptr<BaseApiResponse>&)>;

    explicit UserAirship(UserData& user);
    ~UserAirship();
    UserAirship(const UserAirship&) = delete;
    UserAirship& operator=(const UserAirship&) = delete;

    // The room record and the schedule list; either may be none.
    void Update(const ServerUserAirshipOffer* room, const std::vector<ServerSchedule>* times);
    std::shared_ptr<UserPVPTime> GetById(int id) const;
    // The window running now, else the first still to come; none when all are over.
    std::shared_ptr<UserPVPTime> GetNextTime() const;

    // --- Commands (UserAirship.Commands.cpp). A failed awaited command leaves
    // its result pending and its callback uncalled; the request layer reports it.

    // Joins the fair window ("fair2init"), input locked.
    engine::Promise<void> Enter(const UserPVPTime& window, std::function<void()> callback);
    // Sends everything loaded ("fair2goodssend", queued): the loaded items leave
    // the inventory, `rewards` join it, and the threshold reward, when reached,
    // is given once and handed back in `thresholdReward`.
    engine::Promise<void> Send(const std::vector<ItemCount>* rewards, std::optional<ItemCount>& thresholdReward);
    // The older send, awaited with input locked; nothing but the loads changes locally.
    engine::Promise<void> SendOld(AnswerCallback callback);
    // Brings the airship back now for a fair ticket or premium currency ("fair2speedup", queued);
    // nothing changes when the player is short.
    void SpeedUpAirship(bool byTicket);
    // Takes the next capacity ("fair2addcpct"); the caller checked the price.
    void IncreaseCapacity();
    // Takes the final prize ("fair2rwrd"): resolved with the answer's dropped items.
    engine::Promise<std::vector<ItemCount>> GetPrize(std::function<void()> callback);
    // Clears the fair store ("fair2clrstore"); the room is not used.
    engine::Promise<void> ClearStoreAfterPrize(const UserAirshipOffer* room, int clearType, std::function<void()> callback);

    static constexpr std::string_view BANK_REF = "diamonds_airship_speedup";

    std::vector<std::shared_ptr<UserPVPTime>> AllTimes;
    // Made by the first room record and never replaced.
    std::shared_ptr<UserAirshipOffer> Offer;
    UserData* User;
    // A send is queued and not answered yet.
    bool WaitingForMultyQuery = false;

private:
    // The orders with units loaded.
    std::vector<std::shared_ptr<UserAirshipOrder>> LoadedOrders() const;
    // The loaded units by order id, with every load set back to 0.
    std::vector<ItemCount> TakeLoads();
    void GiveThresholdReward(std::optional<ItemCount>& thresholdReward);
    bool PaySpeedUp(bool byTicket, int& price);

    AliveGuard _alive;
};
