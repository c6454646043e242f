#pragma once
// The offer of demolition tools ("di"). Least form: it reads the base keys only
// until its own issue.

#include "User/Offers/UserOfferOfFewBankItems.h"

class UserOfferDemolitionItems : public UserOfferOfFewBankItems {
public:
    explicit UserOfferDemolitionItems(int id) : UserOfferOfFewBankItems(id) {}

    std::string ClassName() const override { return "UserOfferDemolitionItems"; }
};
