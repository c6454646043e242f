#pragma once
// The VIP property: while bought and running it raises the coins of the
// car-order board by its multiplier. Its record, purchase and window come
// with the VIP offers; until then no offer of this kind is ever made.

#include "User/Offers/UserOffer.h"

class UserOfferVip : public UserOffer {
public:
    using UserOffer::UserOffer;

    std::string ClassName() const override { return "UserOfferVip"; }
    // Bought and with time left.
    bool isActive() const { return _bought && TimeLeft() >= 1; }
    // The board-coin multiplier; 0 while not active unless `ignoreActivity`.
    int getExtraOrderBoardCoinsMult(bool ignoreActivity) const;

protected:
    bool _bought = false;
    int _extraOrderBoardCoinsMult = 0;
};
