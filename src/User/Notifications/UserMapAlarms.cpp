/*
 * Gathers, per island, the moments at which something becomes ready and tells whether one has
 * passed. Server times arrive through Update and map times through CheckMapDataOnce, and both end
 * up in the same unsorted list that AddAlarm and RemoveAlarm work on. Entries are matched by exact
 * value, so equal times are interchangeable. Position matters only for the front entry, which
 * CheckMapDataOnce compares with the map's times to avoid listing one alarm twice.
 */
#include "User/Notifications/UserMapAlarms.h"

#include "Core/GameTime.h"
#include "User/EnergyContracts/UserMapEnergyContractsComponent.h"
#include "User/Map/Components/UserMapObjectStoryProductionComponent.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "User/Map/UserMaps.h"
#include "User/UserData.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <string>
#include <utility>

UserMapAlarms::UserMapAlarms(UserData& user, ReadyTimes readyTimes)
    : _user(user)
    , _readyTimes(readyTimes ? std::move(readyTimes) : ReadyTimes(MapReadyTimes))
{
}

std::vector<std::int64_t> UserMapAlarms::MapReadyTimes(const UserMap& map)
{
    // Equal times are kept as separate entries, so when two slots end together, removing one alarm
    // leaves the other.
    std::vector<std::int64_t> times;
    if (const auto* contracts = map.GetUserMapComponent<UserMapEnergyContractsComponent>()) {
        for (const auto& [slotId, time] : contracts->SlotTimes) {
            // A collected contract leaves its slot behind, free: nothing runs there.
            if (time != UserMapEnergyContractsComponent::FREE_SLOT) {
                times.push_back(time);
            }
        }
    }
    for (const auto& [id, object] : map.MapObjects()) {
        const auto* production = object != nullptr
            ? object->GetUserMapComponent<UserMapObjectStoryProductionComponent>() : nullptr;
        if (production == nullptr) {
            continue;
        }
        for (const auto& slot : production->Slots) {
            if (slot != nullptr && !slot->IsFree()) {
                times.push_back(slot->Time);
            }
        }
    }
    return times;
}

void UserMapAlarms::Update(const ServerAlarms* alarms)
{
    if (alarms == nullptr || !alarms->mapAlarmsLongs) {
        return;
    }
    for (const auto& [islandId, timeStamp] : *alarms->mapAlarmsLongs) {
        ReplaceServerAlarm(islandId, timeStamp);
    }
}

// The server's time stays first in the list: CheckMapDataOnce reads it there.
void UserMapAlarms::ReplaceServerAlarm(int islandId, std::int64_t timeStamp)
{
    // With {100, 250} held, 100 being the server's last time, a new 180 removes 100 and goes in
    // front, giving {180, 250}.
    std::vector<std::int64_t>& times = GetTimestamps(islandId);
    if (auto previous = _serverTimes.find(islandId); previous != _serverTimes.end()) {
        // A production model may already have removed it as its own.
        if (auto held = std::find(times.begin(), times.end(), previous->second); held != times.end()) {
            times.erase(held);
        }
    }
    times.insert(times.begin(), timeStamp);
    // Remembered so that the next server time can find and remove this one; otherwise the outdated
    // time would stay and keep NeedAlarm true once passed.
    _serverTimes[islandId] = timeStamp;
}

// A std::map does not move its values, so the returned reference stays valid while other islands
// are added.
std::vector<std::int64_t>& UserMapAlarms::GetTimestamps(int islandId) { return _mapTimestamps[islandId]; }

void UserMapAlarms::AddAlarm(int islandId, std::int64_t timeStamp) { GetTimestamps(islandId).push_back(timeStamp); }

void UserMapAlarms::RemoveAlarm(int islandId, std::int64_t timeStamp)
{
    std::vector<std::int64_t>& times = GetTimestamps(islandId);
    auto found = std::find(times.begin(), times.end(), timeStamp);
    if (found == times.end()) {
        engine::Log::Write(engine::LogLevel::Debug, "UserMapAlarms - trying to remove " + std::to_string(timeStamp)
            + " at island " + std::to_string(islandId) + " - NOT FOUND");
        return;
    }
    times.erase(found);
}

void UserMapAlarms::ReplaceAlarm(int islandId, std::int64_t timeStampOld, std::int64_t timeStampNew)
{
    // A missing old time is only logged, and the new time is added all the same.
    RemoveAlarm(islandId, timeStampOld);
    AddAlarm(islandId, timeStampNew);
}

bool UserMapAlarms::IsPassed(std::int64_t time) { return GameTime::Now() >= time; }

bool UserMapAlarms::NeedAlarm(int islandId)
{
    const std::vector<std::int64_t>& times = GetTimestamps(islandId);
    // A passed time is not dropped here: it keeps the answer true until it is removed or replaced.
    // A time equal to the present counts as passed.
    return std::any_of(times.begin(), times.end(), [](std::int64_t time) { return IsPassed(time); });
}

void UserMapAlarms::CheckMapDataOnce(int islandId)
{
    if (_checkedIslands.contains(islandId) || _user.Maps == nullptr) {
        return;
    }
    const UserMap* map = (*_user.Maps)[islandId];
    if (map == nullptr) {
        return;
    }
    _checkedIslands.insert(islandId);
    const std::vector<std::int64_t>& held = GetTimestamps(islandId);
    // Copied before the loop because AddAlarm grows this same vector and may move its elements.
    const std::int64_t serverTime = held.empty() ? 0 : held.front();
    // An empty list has nothing to match, so each map time is added. Otherwise one match is
    // skipped: with 300 held and map times 200, 300, 300, the first 300 is taken as the held alarm
    // and the list becomes {300, 200, 300}.
    bool foundServerTimer = held.empty();
    for (std::int64_t time : _readyTimes(*map)) {
        if (foundServerTimer || time != serverTime) {
            AddAlarm(islandId, time);
        } else {
            foundServerTimer = true;
        }
    }
}
