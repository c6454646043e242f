/*
 * Merges a server record into a marathon week: the start day first, then each listed day, created
 * when first seen and updated in place afterwards.
 */
#include "User/Marathon2/UserMarathon2Week.h"

#include "Network/Queries/ServerObjects/Marathon/ServerMarathon2RewardWeek.h"
#include "User/Marathon2/UserMarathon2Day.h"
#include "User/Marathon2/UserMarathon2DayOfWeek.h"

#include <algorithm>

void UserMarathon2Week::Update(const ServerMarathon2RewardWeek& record)
{
    if (record.StartDay) {
        StartDay = *record.StartDay;
    }
    if (!record.DaysData) {
        return;
    }
    for (const auto& [number, dayRecord] : *record.DaysData) {
        auto found = Days.find(number);
        if (found == Days.end()) {
            std::shared_ptr<UserMarathon2Day> day = IsNormalWeek
                ? std::make_shared<UserMarathon2DayOfWeek>(*this, number)
                : std::make_shared<UserMarathon2Day>(*this, number);
            found = Days.insert_or_assign(number, std::move(day)).first;
        }
        found->second->Update(dayRecord);
        // Needs StartDay already applied: with start day 10, day number 3 gives 13. A smaller sum
        // never lowers it.
        LastDay = std::max(LastDay, number + StartDay);
    }
}
