/*
 * Reads the old price from the replaced bank position's label, giving none when there is no such
 * position.
 */
#include "User/Offers/UserOfferBuyAnimalsPosition.h"

#include "Static/Bank/UserBankItem.h"

std::optional<std::string> UserOfferBuyAnimalsPosition::OldPrice() const
{
    return OldBankItem != nullptr ? std::optional<std::string>(OldBankItem->Label()) : std::nullopt;
}
