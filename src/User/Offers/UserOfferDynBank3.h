#pragma once
// The bank's dynamic pack offer ("dynbank3"). Least form: it reads the base
// keys only until its own issue.

#include "User/Offers/UserOffer.h"

class UserOfferDynBank3 : public UserOffer {
public:
    explicit UserOfferDynBank3(int id) : UserOffer(id) {}

    std::string ClassName() const override { return "UserOfferDynBank3"; }
};
