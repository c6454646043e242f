#pragma once
// One week of a flower event: its days in order, the time it may start, the
// building it may wait for and the price of starting it early. It is started
// once the event's step has reached its id and done when every day is taken.

#include "User/Offers/Flowers/UserOfferFlowersDay.h"

#include "Static/Items/ItemCount.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class UserMapObject;
class UserOfferFlowers;
struct ServerOfferFlowersWeek;

class UserOfferFlowersWeek {
public:
    UserOfferFlowersWeek(int id, const UserOfferFlowers& offer) : Id(id), _offer(&offer) {}

    int Id = 0;
    // The offer's type string of the record that last updated the week.
    std::optional<std::string> Type;
    // The days, sorted by id.
    std::vector<UserOfferFlowersDay> Days;
    // Server time from which the week may start; 0 until a record sets it.
    std::int64_t StartTime = 0;
    // The entity whose building the week waits for, when it waits for one.
    std::optional<int> NeedBuildEntityId;
    bool BuildingPlaced = false;
    std::optional<ItemCount> SpeedUpPrice;

    void Update(std::optional<std::string> type, const ServerOfferFlowersWeek& record);
    bool IsStarted() const;
    // Every day is taken.
    bool IsCompleted() const;
    bool IsStartTimeCome() const;
    // Its time has come, it is not started and its building (if any) is placed.
    bool IsDueToStart() const;
    // Marks the required building placed when the object is of its entity.
    void OnMapObjectNew(const UserMapObject& userMapObject);

private:
    const UserOfferFlowers* _offer;
};
