#pragma once
// A week of the weekly marathon: a normal week (the seven days of the week
// track) or a present group (chests on the progress slider), with its days in
// the server's order.

#include "engine/json/OrderedMap.h"

#include <memory>

class UserMarathon2;
class UserMarathon2Day;
struct ServerMarathon2RewardWeek;

class UserMarathon2Week {
public:
    UserMarathon2Week(UserMarathon2& marathon, int week, bool isNormalWeek)
        : Marathon(marathon), Week(week), IsNormalWeek(isNormalWeek)
    {
    }
    UserMarathon2Week(const UserMarathon2Week&) = delete;
    UserMarathon2Week& operator=(const UserMarathon2Week&) = delete;

    // "sday" first, then each day of "data", made when missing.
    void Update(const ServerMarathon2RewardWeek& record);

    UserMarathon2& Marathon;
    const int Week;
    int StartDay = 1;
    // The largest day number plus the start day seen so far.
    int LastDay = 0;
    engine::json::OrderedMap<int, std::shared_ptr<UserMarathon2Day>> Days;
    const bool IsNormalWeek;
};
