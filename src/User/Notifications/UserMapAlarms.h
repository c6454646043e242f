#pragma once
// The current player's alarm times per story island: when something on the
// island becomes ready (a production slot or an energy contract ends). The
// story map's island marker asks whether one of them has passed. Times come
// from the server's "alarms" section, from the island's own map once it is
// first loaded, and from the production models as contracts start, end and are
// sped up.

#include "Network/Queries/ServerObjects/Map/ServerAlarms.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

class UserData;
class UserMap;

class UserMapAlarms {
public:
    // The times at which the map's running work ends, in order: its energy
    // contracts, then the busy slots of its story productions.
    using ReadyTimes = std::function<std::vector<std::int64_t>(const UserMap& map)>;

    // Without `readyTimes` the map's own components tell its ready times.
    explicit UserMapAlarms(UserData& user, ReadyTimes readyTimes = nullptr);

    // The running energy contracts' end times, then the busy story-production
    // slots' times of the map's objects in order.
    static std::vector<std::int64_t> MapReadyTimes(const UserMap& map);

    // "alarms": each island's time takes the place of the one the server sent
    // before for that island, so repeated answers do not pile up copies.
    void Update(const ServerAlarms* alarms);
    // The island's list, made empty (and kept) for an island not seen before.
    std::vector<std::int64_t>& GetTimestamps(int islandId);
    void AddAlarm(int islandId, std::int64_t timeStamp);
    // Removes the first equal time; logs when the island holds none.
    void RemoveAlarm(int islandId, std::int64_t timeStamp);
    void ReplaceAlarm(int islandId, std::int64_t timeStampOld, std::int64_t timeStampNew);
    // The game clock has reached the time.
    static bool IsPassed(std::int64_t time);
    bool NeedAlarm(int islandId);
    // Once per island and model: adds the island map's ready times, taking the
    // first one equal to the server's time as that same alarm. An island the
    // player has no map of stays unchecked.
    void CheckMapDataOnce(int islandId);

private:
    void ReplaceServerAlarm(int islandId, std::int64_t timeStamp);

    UserData& _user;
    ReadyTimes _readyTimes;
    std::map<int, std::vector<std::int64_t>> _mapTimestamps;
    std::set<int> _checkedIslands;
    // The time the server last sent per island, held at the front of its list.
    std::map<int, std::int64_t> _serverTimes;
};
