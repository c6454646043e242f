#pragma once
// One achievement of a player: its progress, its current rank and the state of
// each rank, in the order of the catalogue record's ranks.

#include "User/Achievements/UserAchievementRank.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Achievement;
class UserData;
struct ServerUserAchievement;

class UserAchievement {
public:
    // Every rank in state 0; the current rank is the first.
    UserAchievement(std::shared_ptr<::Achievement> achievement, UserData* user);
    // CurrentRank points into Ranks.
    UserAchievement(const UserAchievement&) = delete;
    UserAchievement& operator=(const UserAchievement&) = delete;

    // One "achvs" entry.
    void Update(const ServerUserAchievement& record);

    int Progress() const;
    int MaxProgress() const;
    // The first rank whose prize waits; none.
    UserAchievementRank* CompleteRank();
    int RankGotCount() const;
    bool AllDone() const;
    // A waiting prize comes before the current rank; the last rank once every rank is done.
    UserAchievementRank* GetCurrentUIRank();
    UserAchievementRank* GetRankById(int id);
    std::string Title() const;
    std::string Desc();

    std::shared_ptr<::Achievement> Achievement;
    int CurrentValue = 0;
    // Points into Ranks; none when the server names a rank the catalogue lacks.
    UserAchievementRank* CurrentRank = nullptr;
    std::vector<UserAchievementRank> Ranks;
    std::int64_t Time = 0;
    UserData* User;
};
