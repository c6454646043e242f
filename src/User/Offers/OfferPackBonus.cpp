/*
 * Builds the label from its two parts: a translation key takes precedence and receives the value
 * as its parameter, while without one the value is shown as it is.
 */
#include "User/Offers/OfferPackBonus.h"

#include "Utils/Utils.h"

std::string OfferPackBonus::GetBonusString() const
{
    if (BonusTranslationKey.empty()) {
        return Bonus;
    }
    return Utils::Localize(BonusTranslationKey, {Bonus});
}

void OfferPackBonus::UpdateBonus(const std::string& bonus, const std::string& bonusTranslationKey)
{
    if (!bonus.empty()) {
        Bonus = bonus;
    }
    if (!bonusTranslationKey.empty()) {
        BonusTranslationKey = bonusTranslationKey;
    }
}
