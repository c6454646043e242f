#pragma once
// One position of the bomb offer: what it gives and its price in game
// currency or through a bank position.

#include "Static/Items/ItemCount.h"

#include <memory>
#include <optional>
#include <string>

class UserBankItem;
class UserOfferTNTAbstract;

class UserOfferTNTPosition {
public:
    UserOfferTNTPosition(int id, const UserOfferTNTAbstract* offer) : Id(id), Offer(offer) {}

    int Id = -1;
    std::optional<std::string> Sale;
    std::optional<ItemCount> Its;
    std::optional<ItemCount> Oits;
    std::optional<ItemCount> Rits;
    std::shared_ptr<UserBankItem> Pos;
    std::shared_ptr<UserBankItem> OldPos;
    std::optional<std::string> Icon;
    // The offer that owns the position.
    const UserOfferTNTAbstract* Offer = nullptr;

    std::string GetIconPath() const { return "img/offers/content/tnt/" + Icon.value_or(""); }
};
