/*
 * Looks up positions in the current player's bank by number or text and picks an offer's main
 * position; a failed lookup gives null.
 */
#include "User/Offers/OfferBankPositions.h"

#include "Game.h"
#include "Static/Bank/UserBank.h"
#include "User/UserData.h"

#include <charconv>

UserOffer::BankItemPtr OfferBankPositions::GetById(int id)
{
    const UserBank* bank = Game::User != nullptr ? Game::User->Bank.get() : nullptr;
    return bank != nullptr ? bank->GetById(id) : nullptr;
}

UserOffer::BankItemPtr OfferBankPositions::GetByText(const std::string& id)
{
    int value = 0;
    const char* end = id.data() + id.size();
    // The whole text must be a number that fits an int: "12" gives 12, while "12a", " 12", "+12"
    // and an overflowing number give none.
    const auto [stop, error] = std::from_chars(id.data(), end, value);
    return error == std::errc() && stop == end && !id.empty() ? GetById(value) : nullptr;
}

UserOffer::BankItemPtr OfferBankPositions::Main(const engine::json::OrderedMap<int, UserOffer::BankItemPtr>& positions)
{
    if (positions.empty()) {
        return nullptr;
    }
    const auto first = positions.find(1);
    return first != positions.end() ? first->second : positions.begin()->second;
}
