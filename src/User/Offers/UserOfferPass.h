#pragma once
// The offer pass ("op"): a plain offer until the pass gets its own model.

#include "User/Offers/UserOffer.h"

class UserOfferPass : public UserOffer {
public:
    explicit UserOfferPass(int id) : UserOffer(id) {}

    std::string ClassName() const override { return "UserOfferPass"; }
};
