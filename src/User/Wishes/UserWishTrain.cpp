/*
 * Applies a record to a train wish and then notifies the owner's train orders.
 */
#include "User/Wishes/UserWishTrain.h"

#include "Network/Queries/ServerObjects/Wishes/ServerUserWish.h"
#include "User/Train/UserTrainOrders.h"
#include "User/UserData.h"

void UserWishTrain::Update(const ServerUserWish& record, UserData& owner)
{
    UserWish::Update(record, owner);
    SlotId = record.SlotId.value_or(SlotId);
    // Raised last, so that listeners already see the new state and SlotId.
    if (owner.TrainOrders != nullptr) {
        owner.TrainOrders->InvokeUpdateEvent();
    }
}
