#pragma once
// A posted request for help with one box of the owner's train.

class UserWishTrain {
public:
    explicit UserWishTrain(int slotId) : SlotId(slotId) {}

    // The train box the help is asked for.
    int SlotId;
};
