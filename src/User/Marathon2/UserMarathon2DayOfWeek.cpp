/*
 * Limits a reward of the week track to its own day, and moves the marathon on by a day once it is
 * taken.
 */
#include "User/Marathon2/UserMarathon2DayOfWeek.h"

#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Marathon/Marathon2GetWeekRewardOperation.h"
#include "Network/Queries/QueryManager.h"
#include "User/Marathon2/UserMarathon2.h"
#include "User/Marathon2/UserMarathon2Week.h"

bool UserMarathon2DayOfWeek::IsCurrentDay() const { return Day == Week.Marathon.CurWeekDay(); }

bool UserMarathon2DayOfWeek::CanGet() const
{
    const UserMarathon2& marathon = Week.Marathon;
    // CurDay 9 is day 3 of week 2, so only that day passes, and only once the next-day time has
    // come.
    return !Ended && marathon.NextDayTimeLeft() == 0 && Week.Week == marathon.CurWeek() && IsCurrentDay();
}

void UserMarathon2DayOfWeek::SendRequest()
{
    if (Game::Network != nullptr && Game::Network->QueryManager != nullptr) {
        Game::Network->QueryManager->MultiRequest(std::make_shared<Marathon2GetWeekRewardOperation>(Week.Week, Day))
            .Catch([](const std::exception_ptr&) {});
    }
    // The marathon moves on even when there is no network to send through.
    Week.Marathon.MakeNextDay();
}
