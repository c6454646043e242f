#pragma once
// The offer for joining the game's social group ("sg"). Least form: it reads the
// base keys only until its own issue.

#include "User/Offers/UserOffer.h"

class UserOfferSocialGroup : public UserOffer {
public:
    explicit UserOfferSocialGroup(int id) : UserOffer(id) {}

    std::string ClassName() const override { return "UserOfferSocialGroup"; }
};
