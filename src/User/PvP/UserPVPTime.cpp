/*
 * Holds one scheduled window and keeps lists of such windows current from server records. Merge
 * takes the records in, using ById to tell a known window from a new one, and NextOf picks the
 * window to show. Whether a window is coming, running or over is worked out from the game clock on
 * each call, so it changes without any update. An ended window leaves the list only when a later
 * record names it, which is why NextOf checks the end as well.
 */
#include "User/PvP/UserPVPTime.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/ServerObjects/Schedules/ServerSchedule.h"
#include "User/PvP/UserPVP.h"
#include "User/PvP/UserPVPOffer.h"
#include "User/UserData.h"

#include <algorithm>

UserPVPTime::UserPVPTime(const ServerSchedule& record) { Refresh(record); }

void UserPVPTime::Refresh(const ServerSchedule& record)
{
    // A field the record lacks keeps its value, which is 0 when called from the constructor.
    Id = record.Id.value_or(Id);
    StartTime = record.StartTime.value_or(StartTime);
    EndTime = record.EndTime.value_or(EndTime);
    Type = record.Type.value_or(Type);
}

std::int64_t UserPVPTime::TimeLeftToStart() const { return std::max<std::int64_t>(StartTime - GameTime::Now(), 0); }

std::int64_t UserPVPTime::TimeLeftToEnd() const { return std::max<std::int64_t>(EndTime - GameTime::Now(), 0); }

std::int64_t UserPVPTime::getTimeLeft() const
{
    const std::int64_t toStart = TimeLeftToStart();
    // For a window from 100 to 160 this gives 10 at time 90 and 60 at time 100.
    return toStart >= 1 ? toStart : TimeLeftToEnd();
}

bool UserPVPTime::isAvailable() const
{
    const UserPVP* contest = Game::User != nullptr ? Game::User->PVP.get() : nullptr;
    // The match is by type, not by Id, so one joined room blocks every window of its type.
    if (contest != nullptr && contest->Offer != nullptr && contest->Offer->Type == Type) {
        return false;
    }
    return TimeLeftToEnd() >= 1 || TimeLeftToStart() >= 1;
}

std::shared_ptr<UserPVPTime> UserPVPTime::NextOf(const std::vector<std::shared_ptr<UserPVPTime>>& times)
{
    // Both searches take the first match in list order and do not compare start times.
    const auto running = std::find_if(times.begin(), times.end(), [](const auto& window) {
        return window->TimeLeftToStart() == 0 && window->TimeLeftToEnd() > 0;
    });
    if (running != times.end()) {
        return *running;
    }
    const auto coming = std::find_if(times.begin(), times.end(), [](const auto& window) {
        return window->TimeLeftToStart() >= 1 && window->TimeLeftToEnd() > 0;
    });
    return coming != times.end() ? *coming : nullptr;
}

std::shared_ptr<UserPVPTime> UserPVPTime::ById(const std::vector<std::shared_ptr<UserPVPTime>>& times, int id)
{
    const auto found = std::find_if(times.begin(), times.end(), [id](const auto& window) { return window->Id == id; });
    return found != times.end() ? *found : nullptr;
}

void UserPVPTime::Merge(
    std::vector<std::shared_ptr<UserPVPTime>>& times, const std::vector<ServerSchedule>& records, std::string_view tag)
{
    const std::int64_t now = GameTime::Now();
    for (const ServerSchedule& record : records) {
        if (!record.Id) {
            GameLogger::warning("[" + std::string(tag) + "] A window without \"id\" is skipped");
            continue;
        }
        // A window added earlier in this loop is found here too, so an id repeated in the records
        // does not make a second entry.
        if (const std::shared_ptr<UserPVPTime> known = ById(times, *record.Id)) {
            known->Refresh(record);
            if (known->TimeLeftToEnd() == 0) {
                // The local pointer keeps the window alive through the erase, and the find
                // succeeds because ById took it from this list.
                times.erase(std::find(times.begin(), times.end(), known));
            }
            continue;
        }
        // One time still ahead is enough: at 200, a window from 100 to 300 is added and one from
        // 100 to 150 is not.
        const bool toCome = (record.StartTime && now < *record.StartTime) || (record.EndTime && now < *record.EndTime);
        if (toCome) {
            times.push_back(std::make_shared<UserPVPTime>(record));
        }
    }
}
