#pragma once
// The offer of a building to place ("build"). Least form: it reads the base keys
// only until its own issue.

#include "User/Offers/UserOffer.h"

class UserOfferBuildObject : public UserOffer {
public:
    explicit UserOfferBuildObject(int id) : UserOffer(id) {}

    std::string ClassName() const override { return "UserOfferBuildObject"; }
};
