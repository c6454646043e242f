#pragma once
// The base of the scroll packs: a plain offer until the packs get their own
// model.

#include "User/Offers/UserOffer.h"

class UserOfferScrollBase : public UserOffer {
public:
    explicit UserOfferScrollBase(int id) : UserOffer(id) {}

    std::string ClassName() const override { return "UserOfferScrollBase"; }
};
