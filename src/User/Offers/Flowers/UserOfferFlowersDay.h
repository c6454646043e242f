#pragma once
// One day of a flower event's week: a task with a count of goods to collect,
// a reward and an advert point; taken once the server marks it ended.

#include "Static/Items/ItemCount.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Image;
}
class Item;
class TaskFastSearchController;
class TaskFastSearchControllerData;
class UserOfferFlowersWeek;
struct ServerOfferFlowersDay;

class UserOfferFlowersDay {
public:
    enum class State : std::uint8_t { Inactive = 0, Active = 1, Completed = 2 };

    UserOfferFlowersDay(int id, const UserOfferFlowersWeek& week) : Id(id), Week(&week) {}

    int Id = 0;
    const UserOfferFlowersWeek* Week;
    std::string OfferType;
    // Selects the task's title.
    int Type = 0;
    std::shared_ptr<TaskFastSearchController> SearchController;
    int Progress = 0;
    int NeedCnt = 0;
    std::vector<ItemCount> Reward;
    // The day's reward has been taken.
    bool IsEnd = false;
    int AdvertId = 0;

    // Only the keys the record holds change; a task sent again replaces the search.
    void Update(const std::optional<std::string>& offerType, const ServerOfferFlowersDay& data);
    State Status() const;
    bool IsInactive() const { return Status() == State::Inactive; }
    bool IsActive() const { return Status() == State::Active; }
    bool IsCompleted() const { return Status() == State::Completed; }
    // Reached its count; a day needing nothing never gives a reward.
    bool CanGetReward() const { return NeedCnt >= 1 && Progress >= NeedCnt; }
    bool IsLast() const;
    bool IsAdPossible() const;
    std::string TaskTitle() const;
    const TaskFastSearchControllerData* TaskData() const;
    std::shared_ptr<::Item> CollectItem() const;
    // The island of the day's task, 0 without one.
    int IslandId() const;
    void DrawTaskIcon(engine::Image* image) const;
};
