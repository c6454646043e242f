#pragma once
// The invite-friends offer of the salute ("frnd2"). Least form: it reads the base
// keys only until its own issue.

#include "User/Offers/UserOffer.h"

class UserOfferInviteFriendsSalute : public UserOffer {
public:
    explicit UserOfferInviteFriendsSalute(int id) : UserOffer(id) {}

    std::string ClassName() const override { return "UserOfferInviteFriendsSalute"; }
};
