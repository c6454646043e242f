#pragma once
// What the offers that sell bank positions share: finding a position of the
// current player's bank by id and choosing the one that stands for the offer.

#include "User/Offers/UserOffer.h"

#include <optional>
#include <string>

class OfferBankPositions {
public:
    OfferBankPositions() = delete;

    // None without a bank or a position of that id.
    static UserOffer::BankItemPtr GetById(int id);
    // The same for a decimal id; none for any other text.
    static UserOffer::BankItemPtr GetByText(const std::string& id);
    // Index 1 when there is one, else the first entry; none for no entries.
    static UserOffer::BankItemPtr Main(const engine::json::OrderedMap<int, UserOffer::BankItemPtr>& positions);
};
