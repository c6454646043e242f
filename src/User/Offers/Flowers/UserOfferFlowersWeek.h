#pragma once
// One week of a flower event: its days in order; done when every day is.

#include "User/Offers/Flowers/UserOfferFlowersDay.h"

#include <vector>

class UserOfferFlowersWeek {
public:
    int Id = 0;
    bool IsCompleted = false;
    std::vector<UserOfferFlowersDay> Days;
};
