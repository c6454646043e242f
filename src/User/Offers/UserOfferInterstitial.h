#pragma once
// The offer shown between adverts ("iad"). Least form: it reads the base keys
// only until its own issue.

#include "User/Offers/UserOffer.h"

class UserOfferInterstitial : public UserOffer {
public:
    explicit UserOfferInterstitial(int id) : UserOffer(id) {}

    std::string ClassName() const override { return "UserOfferInterstitial"; }
};
