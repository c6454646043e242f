#pragma once
// The skin of the 2048 board ("board_skin"): a plain offer until the mini-game
// gets its own model.

#include "User/Offers/UserOffer.h"

class UserOfferBoardSkin : public UserOffer {
public:
    explicit UserOfferBoardSkin(int id) : UserOffer(id) {}

    std::string ClassName() const override { return "UserOfferBoardSkin"; }
};
