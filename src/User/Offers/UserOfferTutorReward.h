#pragma once
// The reward for a finished tutorial ("tutor_reward"). Least form: it reads the
// base keys only until its own issue.

#include "User/Offers/UserOffer.h"

class UserOfferTutorReward : public UserOffer {
public:
    explicit UserOfferTutorReward(int id) : UserOffer(id) {}

    std::string ClassName() const override { return "UserOfferTutorReward"; }
};
