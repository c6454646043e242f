#pragma once
// The energy offer ("e"). Least form: it reads the base keys only until its
// own issue.

#include "User/Offers/UserOfferDynamicContent.h"

class UserOfferEnergy : public UserOfferDynamicContent {
public:
    explicit UserOfferEnergy(int id) : UserOfferDynamicContent(id) {}

    std::string ClassName() const override { return "UserOfferEnergy"; }
};
