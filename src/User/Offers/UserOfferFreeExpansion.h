#pragma once
// The free expansion offer ("expansion"). Least form: it reads the base keys
// only until its own issue.

#include "User/Offers/UserOffer.h"

class UserOfferFreeExpansion : public UserOffer {
public:
    explicit UserOfferFreeExpansion(int id) : UserOffer(id) {}

    std::string ClassName() const override { return "UserOfferFreeExpansion"; }
};
