#pragma once
// The reward for a player who comes back ("rt"). Least form: it reads the base
// keys only until its own issue.

#include "User/Offers/UserOfferDynamicContent.h"

class UserOfferReturnReward : public UserOfferDynamicContent {
public:
    explicit UserOfferReturnReward(int id) : UserOfferDynamicContent(id) {}

    std::string ClassName() const override { return "UserOfferReturnReward"; }
};
