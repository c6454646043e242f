#pragma once
// The achievements offer ("achiev"). Least form: it reads the base keys only
// until its own issue.

#include "User/Offers/UserOffer.h"

class UserOfferAchiev : public UserOffer {
public:
    explicit UserOfferAchiev(int id) : UserOffer(id) {}

    std::string ClassName() const override { return "UserOfferAchiev"; }
};
