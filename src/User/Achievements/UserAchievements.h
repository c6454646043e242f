#pragma once
// A player's achievements, built from the catalogue when the player is made
// and filled from its "achvs" records: groups in catalogue order, and every
// achievement group after group.

#include "engine/core/Promise.h"
#include "engine/json/OrderedMap.h"

#include <memory>
#include <vector>

class AdOptions;
class UserAchievement;
class UserAchievementGroup;
class UserAchievementRank;
class UserData;
struct ServerUserAchievement;

class UserAchievements {
public:
    explicit UserAchievements(UserData& user);
    ~UserAchievements();

    // Ids the player has no achievement for are skipped; none changes nothing.
    void Update(const engine::json::OrderedMap<int, ServerUserAchievement>* records);

    UserAchievement* GetAchievementById(int id) const;
    UserAchievementGroup* GetGroupById(int id) const;
    // Some rank's prize waits.
    bool CanGetPrize() const;
    // Taking this rank's prize completes its group's rank and levels the building.
    bool IsEntityPrizeForRank(const UserAchievementRank& rank) const;
    // Pays a waiting prize (with the advert's extra drop when watched) and queues
    // "achievrwrd"; a rank whose prize does not wait is rejected and pays nothing.
    engine::Promise<void> GetReward(UserAchievementRank& rank, const AdOptions* adOptions);

    std::vector<std::unique_ptr<UserAchievementGroup>> Groups;
    std::vector<UserAchievement*> All;
    UserData* User;

private:
    UserAchievement* OwnerOf(const UserAchievementRank& rank) const;
};
