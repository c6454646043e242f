#pragma once
// One box of a train wagon: the item it asks for and whether it is filled.
// Its reward and its commands come with the train's full model.

#include "Static/Items/ItemCount.h"

class UserTrainOrder {
public:
    explicit UserTrainOrder(int id) : Id(id) {}

    int Id;
    ItemCount NeedItem;
    bool IsCompleted = false;
};
