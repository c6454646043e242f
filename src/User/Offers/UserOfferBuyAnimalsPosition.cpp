#include "User/Offers/UserOfferBuyAnimalsPosition.h"

#include "Static/Bank/UserBankItem.h"
#include "Utils/Utils.h"

std::optional<std::string> UserOfferBuyAnimalsPosition::OldPrice() const
{
    return OldBankItem != nullptr ? std::optional<std::string>(OldBankItem->Label()) : std::nullopt;
}

std::string UserOfferBuyAnimalsPosition::GetBonusString() const
{
    if (BonusTranslationKey.empty()) {
        return Bonus;
    }
    return Utils::Localize(BonusTranslationKey, {Bonus});
}
