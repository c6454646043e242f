/*
 * Counts a wagon's filled boxes and takes the wagon apart.
 */
#include "User/Train/UserTrainGroup.h"

#include "User/Train/UserTrainOrder.h"

bool UserTrainGroup::IsCompleted() const { return CompletedCount() == Count(); }

int UserTrainGroup::CompletedCount() const
{
    int completed = 0;
    for (const auto& [id, order] : Orders) {
        completed += order != nullptr && order->IsCompleted ? 1 : 0;
    }
    return completed;
}

void UserTrainGroup::Clear()
{
    // Boxes are shared and may outlive the wagon, so their raw back pointers are nulled before the
    // map drops them.
    for (const auto& [id, order] : Orders) {
        if (order != nullptr) {
            order->Group = nullptr;
        }
    }
    Orders.clear();
    TrainOrders = nullptr;
    Id = -1;
}
