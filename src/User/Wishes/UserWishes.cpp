#include "User/Wishes/UserWishes.h"

#include "User/Train/UserTrainGroup.h"
#include "User/Train/UserTrainOrder.h"
#include "User/Train/UserTrainOrders.h"
#include "User/UserData.h"
#include "User/Wishes/UserWishTrain.h"

#include <algorithm>

int UserWishes::GetWishesByTypeCount(UserWishType type) const
{
    const auto found = HelpAsked.find(type);
    return found != HelpAsked.end() ? found->second : 0;
}

void UserWishes::AddWishCountByType(UserWishType type, int count) { HelpAsked[type] += count; }

void UserWishes::AddTrainWish(int slotId)
{
    if (GetWishByTrainOrderId(slotId) == nullptr) {
        _trainWishes.push_back(std::make_shared<UserWishTrain>(slotId));
    }
    if (User != nullptr && User->TrainOrders != nullptr) {
        User->TrainOrders->InvokeUpdateEvent();
    }
}

std::shared_ptr<UserWishTrain> UserWishes::GetWishByTrainOrderId(int id) const
{
    const auto found = std::find_if(
        _trainWishes.begin(), _trainWishes.end(), [id](const auto& wish) { return wish->SlotId == id; });
    return found != _trainWishes.end() ? *found : nullptr;
}

std::shared_ptr<UserWishTrain> UserWishes::GetWishByTrainGroup(int groupId) const
{
    const UserTrainOrders* train = User != nullptr ? User->TrainOrders.get() : nullptr;
    if (train == nullptr) {
        return nullptr;
    }
    const auto found = std::find_if(_trainWishes.begin(), _trainWishes.end(), [train, groupId](const auto& wish) {
        const std::shared_ptr<UserTrainOrder> order = train->GetById(wish->SlotId);
        return order != nullptr && order->Group != nullptr && order->Group->Id == groupId;
    });
    return found != _trainWishes.end() ? *found : nullptr;
}
