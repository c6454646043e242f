#pragma once
// One player's requests for help. This least form keeps the train's side, which
// the train needs: the posted box requests and how many were asked; the records,
// the tree wishes and the alarms come with the wishes' full model.

#include "Network/Queries/ServerObjects/Wishes/UserWishType.h"

#include <map>
#include <memory>
#include <vector>

class UserData;
class UserWishTrain;

class UserWishes {
public:
    explicit UserWishes(UserData& user) : User(&user) {}

    UserData* User;
    // Help requests posted, by wish type.
    std::map<UserWishType, int> HelpAsked;

    int GetWishesByTypeCount(UserWishType type) const;
    void AddWishCountByType(UserWishType type, int count);
    void ClearTrainWishesHelpAsked() { HelpAsked[UserWishType::Train] = 0; }

    // Records a help request posted just now for the box and redraws the train.
    void AddTrainWish(int slotId);
    std::shared_ptr<UserWishTrain> GetWishByTrainOrderId(int id) const;
    // The first request whose box belongs to the owner's wagon with that id.
    std::shared_ptr<UserWishTrain> GetWishByTrainGroup(int groupId) const;

private:
    std::vector<std::shared_ptr<UserWishTrain>> _trainWishes;
};
