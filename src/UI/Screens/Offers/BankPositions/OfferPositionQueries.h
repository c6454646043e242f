#pragma once
// The per-position questions a bank-position offer window asks of its offer
// (sale text, bought mark, old position, icon): only the gift and the
// few-positions kinds answer them; any other kind has no sale, no old
// position, draws no icon and counts every position as bought.

#include "User/Offers/UserOffer.h"

#include <optional>
#include <string>

class Item;
class UserBankItem;

namespace engine {
class Image;
}

class OfferPositionQueries {
public:
    OfferPositionQueries() = delete;

    // Whether the kind answers the per-position questions.
    static bool Answers(const UserOffer* offer);
    // True without an offer and for any other kind.
    static bool GetWasBuy(const UserOffer* offer, int index);
    static std::optional<std::string> GetSale(const UserOffer* offer, int index);
    static UserOffer::BankItemPtr GetOldPos(const UserOffer* offer, int index);
    static void LoadIcon(const UserOffer* offer, engine::Image* image, const Item* item, const UserBankItem* bankItem);
    // The position under that key; none (logged) when the offer lacks it.
    static UserOffer::BankItemPtr Position(const UserOffer& offer, int index);
};
