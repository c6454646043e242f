#pragma once
// One pack of an animal offer: the bank position it is sold for, the
// crossed-out position it replaces and its bonus label.

#include <memory>
#include <optional>
#include <string>

class UserBankItem;

class UserOfferBuyAnimalsPosition {
public:
    std::shared_ptr<const UserBankItem> BankItem;
    std::shared_ptr<const UserBankItem> OldBankItem;
    std::string Bonus;
    std::string BonusTranslationKey;

    bool HasOldPrice() const { return OldBankItem != nullptr; }
    // The old position's price label; none without one.
    std::optional<std::string> OldPrice() const;
    bool HasBonus() const { return !BonusTranslationKey.empty() || !Bonus.empty(); }
    // The bonus text, or the translation of its key with the text as its parameter.
    std::string GetBonusString() const;
};
