#pragma once
// The bonus label of a pack sold inside a game panel: a value, a localisation
// key, or the key with the value as its parameter. A record changes each part
// only when it brings a non-empty text.

#include <string>

class OfferPackBonus {
public:
    std::string Bonus;
    std::string BonusTranslationKey;

    bool HasBonus() const { return !BonusTranslationKey.empty() || !Bonus.empty(); }
    std::string GetBonusString() const;
    void UpdateBonus(const std::string& bonus, const std::string& bonusTranslationKey);
};
