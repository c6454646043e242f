#pragma once
// The player's community race: every community of the current race with its
// members and tasks, merged from the global "reces" and the own community's
// "tasks", and the commands that change it on the server.

#include "Network/Queries/ServerObjects/Channels/ServerChannel.h"
#include "Static/Items/ItemCount.h"

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/core/Promise.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class NewRacingTask;
class RacingCommunity;
class RacingTask;
class UserCommunity;
struct ServerCommunityActiveTasks;
struct ServerRaces;

class UserGlobalRacing {
public:
    // Starts the one-second check that ends expired flower tasks.
    UserGlobalRacing();
    virtual ~UserGlobalRacing();

    // The player's community, or none.
    static std::shared_ptr<UserCommunity> PlayersCommunity();

    // Merges a "reces" and the own community's "tasks"; either may be none.
    void Update(const ServerRaces* races, const ServerCommunityActiveTasks* tasksData);
    // The player's own community in the race, or none.
    virtual std::shared_ptr<RacingCommunity> MyRacingCommunity() const;
    std::shared_ptr<RacingCommunity> GetRacingByCid(const std::string& cid) const;
    // Highest score first; equal scores keep their order of arrival.
    std::vector<std::shared_ptr<RacingCommunity>> SortedAll() const;
    // 1-based; 0 when the community is not in the race.
    int GetPlaceByCid(const std::string& cid) const;
    std::int64_t TimeLeft() const;
    void Subscribe(const std::optional<ServerChannel>& channel);
    void ClearOldData();
    void DispachUpdateCommunityEvent(const RacingCommunity& community);

    // Enters the active race with a racing animal ("cmmntraceinit"); rejected
    // while no race can be joined. The stored track and rating places restart.
    engine::Promise<void> Init(int animalId);
    // Takes a board task ("cmmnttskinit"); the next task id is kept first.
    void TaskInit(const RacingTask& task);
    // Buys a task slot ("cmmnttskbuy") when the player holds the crystals.
    void TaskAdd(int money2);
    // Skips a task's cooldown ("cmmnttskup") for crystals or one race ticket.
    void TaskSpeeup(const RacingTask& task, int money2, bool forTicket);
    // Drops a task ("cmmnttskdel"), for the whole community when global ("cmmnttskgldel").
    engine::Promise<void> TaskRemove(const RacingTask& task, bool isGlobal);
    // Tells the server the player's task is done ("cmmnttskend").
    void TaskEnd();
    // Another community's members and tasks ("cmmntraceinfo"), applied to it alone.
    engine::Promise<void> GetCommunityInfo(const std::shared_ptr<RacingCommunity>& community);
    // The threshold rewards ("cmmntrwrdthr"): the items to show.
    engine::Promise<std::vector<ItemCount>> GetThresholdReward(std::optional<std::string> its);
    // Another mix of the final reward ("cmmntgenrwrd2"); rejected without the crystals.
    engine::Promise<void> MixReward(int moneyCount, std::optional<std::string> skip);
    // The final reward ("cmmntrwrd"): the items to show.
    engine::Promise<std::vector<ItemCount>> GetReward();
    // Counts the own community's result once the race is over ("cmmntgenrwrd").
    void GenerateReward();
    // Shows the final reward, then the race window.
    void GetPrize();
    // Opens the race window when the race asks for the player; whether it did.
    bool CheckRacingPrize();
    // At load: the centre notice for the player's last task when it failed or was removed.
    virtual void CheckLastRacingTask();
    virtual void OnGameLoad() {}
    // Stops the flower check.
    void Dispose();

    std::string Id;
    std::vector<std::shared_ptr<RacingCommunity>> All;
    std::int32_t TimeEnd = 0;
    // The animal property that counts in this race.
    std::int32_t TypeId = 3;
    std::optional<ServerChannel> Channel;
    // Raised with each racing community updated from the server.
    engine::Event<const RacingCommunity&> RacingUpdateEvent;

private:
    // The races' communities; returns those that changed.
    void MergeCommunities(const ServerRaces& races, std::vector<std::shared_ptr<RacingCommunity>>& changed);
    void OnTimer();
    // Removes the expired flower tasks one after another, then lets the check run again.
    void RemoveExpiredFlowerTasks(std::vector<std::shared_ptr<NewRacingTask>> expired, std::size_t next);

    engine::Disposable _timer;
    bool _disableTimer = false;

    mutable std::shared_ptr<RacingCommunity> myRacingCommunity;
};
