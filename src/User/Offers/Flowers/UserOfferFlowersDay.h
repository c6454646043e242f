#pragma once
// One day of a flower event's week: a task with a count of goods to collect,
// taken once its reward has been claimed.

#include <optional>

struct ServerOfferFlowersDay;

class UserOfferFlowersDay {
public:
    explicit UserOfferFlowersDay(int id) : Id(id) {}

    int Id = 0;
    int Count = 0;
    int Progress = 0;
    // The day's reward has been taken.
    bool IsCompleted = false;
    // The island of the day's task; a day without one has none.
    std::optional<int> Island;

    // Only the keys the record holds change; a task sent again replaces the island.
    void Update(const ServerOfferFlowersDay& record);
    // The task has reached its count and waits for its reward.
    bool CanGetReward() const { return !IsCompleted && Count > 0 && Progress >= Count; }
};
