#pragma once
// The announcement of a new event ("ne"). Least form: it reads the base keys
// only until its own issue.

#include "User/Offers/UserOffer.h"

class UserOfferNewEvent : public UserOffer {
public:
    explicit UserOfferNewEvent(int id) : UserOffer(id) {}

    std::string ClassName() const override { return "UserOfferNewEvent"; }
};
