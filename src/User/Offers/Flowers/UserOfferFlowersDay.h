#pragma once
// One day of a flower event's week as the event's hosts read it.

class UserOfferFlowersDay {
public:
    int Id = 0;
    bool IsCompleted = false;
    // The day's task has reached its count and waits for its reward.
    bool CanGetReward = false;
};
