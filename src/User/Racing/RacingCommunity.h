#pragma once
// One community in the community race: its members and their tasks, its
// board of twelve task slots, its score and its rewards, merged from the
// race's answers.

#include "Static/Items/ItemCount.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class ActiveRacingTask;
class CommunitiesEmblem;
class NewRacingTask;
class RacingLeague;
class RacingParticipant;
struct ServerCommunity;
struct ServerCommunityActiveTasks;
struct ServerRacesRewards;
struct ServerRacingCommunity;

class RacingCommunity : public std::enable_shared_from_this<RacingCommunity> {
public:
    static constexpr int BOARD_SIZE = 12;

    // A community of the race, its board empty, then `record` merged.
    static std::shared_ptr<RacingCommunity> Create(const std::string& cid, const ServerRacingCommunity& record);

    explicit RacingCommunity(std::string cid);

    // The community's entry of the race ("reces").
    void Update(const ServerRacingCommunity& record);
    // The race data of a community's own answer ("tasks").
    void UpdateAcitveTasks(const ServerCommunityActiveTasks& record);
    // The community-info answer: members' profiles, then its "tasks".
    void Update(const ServerCommunity& record);

    std::shared_ptr<RacingParticipant> GetUser(const std::string& uid) const;
    std::shared_ptr<NewRacingTask> GetNewTaskById(int id) const;
    int GetPlace() const;
    // The emblem drawn for the community; a malformed text draws the default one.
    CommunitiesEmblem GetEmblem() const;
    int GetScore() const { return score; }
    std::int64_t TimeLeft() const;
    bool CanJoinToRacing() const { return TimeLeft() > 0; }
    // The player chose an animal for this race.
    bool IsInitialized() const;
    bool IsCurrentUserCommunity() const;
    // The league the player's community is in now.
    const RacingLeague* League() const;
    // The league this race was run in.
    const RacingLeague* OldLeague() const;
    int MaxTasksCountBaseForUser() const;
    int MaxTasksCount() const;
    int AvailableTasksCount() const;
    // Crystals to skip a task cooldown with `timeLeft` seconds to go.
    int GetMoney2ForSpeedUp(std::int64_t timeLeft) const;
    // Also true for a player outside the race: nothing to take.
    bool IsThresholdsRewardTaken() const;
    void SetThresholdsRewardTaken() { ThresholdRewardTaken = true; }
    // Members in the race, lowest score first; the player first, or last
    // while the player has not joined the own community's race.
    std::vector<std::string> GetSortedActiveParticipants() const;
    std::vector<std::shared_ptr<ActiveRacingTask>> GetAllActiveTasks() const;
    std::shared_ptr<ActiveRacingTask> TryGetActiveTaskByUniqueId(const std::string& uniqueId) const;
    std::shared_ptr<ActiveRacingTask> GetActiveTaskByUniqueId(const std::string& uniqueId) const;
    bool UsersCurrentTaskIsExist(const std::string& uid) const;
    bool IsFlowerTaskCompleted(const std::string& uniqueId) const;
    bool IsFlowerTaskFailed(const std::string& uniqueId) const;
    void ClearCommunityData();

    std::string Cid;
    std::string Lid = "1";
    // The emblem in its text form.
    std::string emblem;
    std::string Name;
    std::vector<std::string> Participants;
    std::vector<std::string> ActiveParticipants;
    std::unordered_map<std::string, std::shared_ptr<RacingParticipant>> Users;
    // Per score threshold, none when it gives no items.
    std::vector<std::optional<std::vector<ItemCount>>> ThresholdsReward;
    std::vector<ItemCount> ResultReward;
    std::int64_t EndTime = 0;
    int AdditionalSlotCount = 0;
    bool IsCounted = false;
    std::vector<std::shared_ptr<NewRacingTask>> AllNew;
    bool ThresholdRewardTaken = false;
    bool ResultRewardTaken = false;
    int score = 0;

private:
    void UpdateRewards(const ServerRacesRewards& rewards);
    void UpdateMembersTasks(const ServerCommunityActiveTasks& record);
    // The player's own taken task of that unique id is in one of the states.
    bool OwnFlowerTaskIn(const std::string& uniqueId, std::initializer_list<int> states) const;
    int ScoreOf(const std::string& uid) const;
};
