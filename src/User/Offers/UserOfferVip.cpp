#include "User/Offers/UserOfferVip.h"

int UserOfferVip::getExtraOrderBoardCoinsMult(bool ignoreActivity) const
{
    return ignoreActivity || isActive() ? _extraOrderBoardCoinsMult : 0;
}
