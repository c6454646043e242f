#pragma once
// One player's wishes (fruit trees and train boxes friends are asked to help
// with) and the player's two help requests to the community. Every player has
// one; the records of "wish" keep it up to date.

#include "Network/Queries/ServerObjects/Wishes/UserWishType.h"
#include "User/Chat/CommunityWish.h"

#include <map>
#include <memory>
#include <vector>

class UserData;
class UserMapObject;
class UserWish;
class UserWishAlarm;
class UserWishFruitTree;
class UserWishTrain;
struct ServerUserWish;
struct ServerUserWishes;

class UserWishes {
public:
    explicit UserWishes(UserData& user);
    ~UserWishes();
    UserWishes(const UserWishes&) = delete;
    UserWishes& operator=(const UserWishes&) = delete;

    // None once freed.
    UserData* User;
    // Empty lists of both kinds from the start.
    std::map<UserWishType, std::vector<std::shared_ptr<UserWish>>> All;
    // How many help requests of each type the player has posted.
    std::map<UserWishType, int> HelpAsked;
    // One alarm of each kind, made at the start and never replaced.
    std::map<UserWishType, std::shared_ptr<UserWishAlarm>> Alarms;

    // A "wish" part; none changes nothing.
    void Update(const ServerUserWishes* wishes);
    // A train wish posted just now.
    void AddTrainWish(int slotId);

    int GetWishesByTypeCount(UserWishType type) const;
    void AddWishCountByType(UserWishType type, int count);
    void ClearTrainWishesHelpAsked() { HelpAsked[UserWishType::Train] = 0; }
    // Without events.
    void ClearTrainWishes() { All[UserWishType::Train].clear(); }

    // The wishes nobody has helped with yet.
    std::vector<std::shared_ptr<UserWishTrain>> GetWishesByTrain() const;
    std::vector<std::shared_ptr<UserWishFruitTree>> GetAllFruitTreeWishes() const;
    std::shared_ptr<UserWishTrain> GetWishByTrainOrderId(int id) const;
    // The first train wish whose box is in the wagon of that id.
    std::shared_ptr<UserWishTrain> GetWishByTrainGroup(int groupId) const;
    std::shared_ptr<UserWishFruitTree> GetFruitTreeWish(const UserMapObject& mapObject) const;
    std::shared_ptr<UserWishFruitTree> GetFruitTreeWishByAreaIdObjectId(int areaId, int objectId) const;

    // Gives out the alarm of the type when there is one; with `activeOnly` an
    // ended alarm or one without a request answers false.
    bool TryGetAlarm(UserWishType type, std::shared_ptr<UserWishAlarm>& alarm, bool activeOnly) const;
    // The tree request, then the train request, each as TryGetAlarm accepts it.
    std::vector<CommunityWish> GetWishesForCommunity(bool activeOnly) const;
    // Queues the help with all of the owner's trees; nothing changes here.
    void HelpFriendWithAllTrees() const;
    // Frees the helping players and drops the owner.
    void Free();

private:
    void ApplyAlarms(const ServerUserWishes& wishes);
    void ApplyWish(const ServerUserWish& record);
    std::shared_ptr<UserWish> FindWish(const ServerUserWish& record) const;
    std::shared_ptr<UserWish> CreateWish(UserWishType type);
    void RemoveWish(const std::shared_ptr<UserWish>& wish);
    // The tree redraws its wish icon.
    void Announce(const UserWish& wish) const;
    void RaiseUpdated(bool trainChanged) const;
};
