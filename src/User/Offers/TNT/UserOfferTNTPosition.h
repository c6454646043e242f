#pragma once
// One position of the bomb offer: what it gives and its price in game
// currency or through a bank position.

#include "Static/Items/ItemCount.h"

#include <memory>
#include <optional>
#include <string>

class UserBankItem;

class UserOfferTNTPosition {
public:
    explicit UserOfferTNTPosition(int id) : Id(id) {}

    int Id = -1;
    std::optional<std::string> Sale;
    std::optional<ItemCount> Its;
    std::optional<ItemCount> Oits;
    std::optional<ItemCount> Rits;
    std::shared_ptr<UserBankItem> Pos;
    std::shared_ptr<UserBankItem> OldPos;
    std::optional<std::string> Icon;

    std::string GetIconPath() const { return "img/offers/content/tnt/" + Icon.value_or(""); }
};
