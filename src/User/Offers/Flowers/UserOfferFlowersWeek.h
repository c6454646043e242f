#pragma once
// One week of a flower event: its days in order, the time it may start, the
// building it may wait for, its reward and the price of starting it early. It
// is opened once the event's step has reached its id and done when every day
// is taken.

#include "User/Offers/Flowers/UserOfferFlowersDay.h"

#include "Static/Items/ItemCount.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Entity;
class Item;
class UserMapObject;
class UserOfferFlowers;
struct ServerOfferFlowersWeek;

class UserOfferFlowersWeek {
public:
    static constexpr std::string_view REWARD_TRAIN = "train";
    static constexpr std::string_view REWARD_PANDA = "panda";
    static constexpr std::string_view REWARD_PARROT = "parrot";
    static constexpr std::string_view REWARD_BARN = "barn";

    UserOfferFlowersWeek(int id, const UserOfferFlowers& offer) : Id(id), Offer(&offer) {}
    // Days point back at their week.
    UserOfferFlowersWeek(const UserOfferFlowersWeek&) = delete;
    UserOfferFlowersWeek& operator=(const UserOfferFlowersWeek&) = delete;

    int Id = 0;
    const UserOfferFlowers* Offer;
    // The offer's type string; it prefixes the week's text keys.
    std::string OfferType;
    std::vector<ItemCount> RewardItems;
    std::vector<std::shared_ptr<::Entity>> RewardEntities;
    // The building that must stand on the map before the week can open.
    std::shared_ptr<::Entity> NeedBuildEntity;
    // Sorted by id.
    std::vector<UserOfferFlowersDay> Days;
    // The first day not taken; the last when all are.
    const UserOfferFlowersDay* CurDay = nullptr;
    std::string RewardType;
    std::optional<ItemCount> SpeedUpPrice;

    void Update(const std::optional<std::string>& offerType, const ServerOfferFlowersWeek* data);
    const UserOfferFlowersDay* GetDayById(int id) const;
    // The server has opened the week.
    bool IsInited() const;
    std::int64_t StartTimeLeft() const;
    // Its time has come, it is not opened and its building (if any) stands.
    bool IsNeedInit() const;
    bool IsNeedEntityBuilded() const { return NeedBuildEntity == nullptr || _entityBuilded; }
    // Every day of the event's count is taken.
    bool IsCompleted() const;
    bool IsLast() const;
    bool IsCurrent() const;
    bool IsCurrentByTime() const;
    std::vector<const UserOfferFlowersDay*> GetCompletedDays() const;
    std::vector<const UserOfferFlowersDay*> GetCompletedOrCanGetRewardDays() const;
    // The rewards waiting to be taken.
    std::vector<const UserOfferFlowersDay*> GetCompletedButNotRewardedDays() const;
    std::string Title() const;
    std::string Desc() const;
    std::string AnimName() const;
    std::string GetRewardTitle(const Item& item) const;
    std::string GetRewardDesc(const Item& item) const;
    std::string GetRewardPath(const Item& item) const;
    bool HaveOrangery() const;
    bool HaveParrot() const { return RewardType == REWARD_PARROT; }
    // Marks the needed building as standing once the player starts one of its entity.
    void OnMapObjectNew(const UserMapObject& userMapObject);

private:
    void AppendRewardEntities(const std::string& ids);
    void UpdateDays(const ServerOfferFlowersWeek& data);
    void CalculateCurDay();
    std::string WeekKey(std::string_view kind) const;

    bool _entityBuilded = false;
    std::int64_t _stm = 0;
};
