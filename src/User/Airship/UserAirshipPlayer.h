#pragma once
// One slot of the airship fair's room: the player in it, score, place, when
// the player's airship is back, and the personal threshold reward's progress.

#include "Static/Items/ItemCount.h"

#include <cstdint>
#include <memory>
#include <optional>

class UserAirshipOffer;
class UserData;
struct ServerUserAirshipPlayer;
struct ServerUserInfo;

class UserAirshipPlayer {
public:
    UserAirshipPlayer(int id, UserAirshipOffer* offer) : Id(id), Offer(offer) {}

    // The player is made from the first "info"; "g" sets the room's sent counts
    // only from the current player's own entry.
    void Update(const ServerUserAirshipPlayer* record);

    // The server's rank when it gave one, else the computed place.
    int Place();
    std::int64_t AirshipTimeLeft() const;
    bool IsCurrent() const;

    // The airship is back at once.
    void OnSpeedUp() { AirshipTimeEnd = 0; }
    // A watched advert shortens the flight.
    void OnSpeedUpAdv();
    void OnSended(int score) { ThresholdCurProgress += score; }
    // Progress beyond the target carries over.
    void OnThresholdRewardGot() { ThresholdCurProgress -= ThresholdMaxProgress; }
    void Free();

    int Id;
    UserAirshipOffer* Offer;
    bool GotPrize = false;
    std::shared_ptr<UserData> User;
    std::int64_t AirshipTimeEnd = 0;
    int Rank = 0;
    int Score = 0;
    std::optional<ItemCount> ThresholdReward;
    int ThresholdMaxProgress = 0;
    int ThresholdCurProgress = 0;

private:
    std::shared_ptr<UserData> MakeUser(const ServerUserInfo& info) const;
};
