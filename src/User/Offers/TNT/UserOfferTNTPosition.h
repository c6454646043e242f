#pragma once
// One position of the bomb offer: what it gives and its price in game
// currency or through a bank position.

#include "Static/Items/ItemCount.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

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

    // Applies the position's record: a text or item count whose key is absent
    // is cleared, while the bank positions change only when their keys are present.
    void Update(const nlohmann::ordered_json& obj);

    // The value under `key` read as T; T's empty value when the key is absent,
    // null or not an object's member. Compiled for the optional texts, item
    // counts and ids a position record holds.
    template <class T>
    static T GetValue(const nlohmann::ordered_json& token, std::string_view key);
};
