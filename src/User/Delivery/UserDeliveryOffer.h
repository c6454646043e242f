#pragma once
// One offer the delivery car found: how many of the item it brings and for what.

#include "Static/Items/ItemCount.h"

struct UserDeliveryOffer {
    // The offer's place in the server's list, from 1.
    int Id = 0;
    int Count = 0;
    ItemCount Price;
};
