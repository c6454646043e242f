#pragma once
// The free reward offer ("r"). Least form: it reads the base keys only until
// its own issue.

#include "User/Offers/UserOfferDynamicContent.h"

class UserOfferReward : public UserOfferDynamicContent {
public:
    explicit UserOfferReward(int id) : UserOfferDynamicContent(id) {}

    std::string ClassName() const override { return "UserOfferReward"; }
};
