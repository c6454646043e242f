#pragma once
// The exchange table of the web games portal whose prices are in roubles
// ("bank_gmr_currency.json"): for each rouble price, its amount in other
// currencies. Keys are matched as the bank's single-precision prices, so a
// price read from a bank position finds its own row.

#include "Utils/MergeUtil/MergeMembers.h"

#include "engine/json/OrderedMap.h"
#include "engine/json/Value.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

class BankGMRCurrency {
public:
    // Amounts by currency code ("usd", "eur"), by rouble price.
    using Rates = engine::json::OrderedMap<std::string, double>;
    using Table = engine::json::OrderedMap<float, Rates>;

    BankGMRCurrency() = default;
    explicit BankGMRCurrency(Table data) : _data(std::move(data)) {}
    // Throws StaticDataReadException (logged) for a key that is not a number
    // or an amount that is not one.
    static BankGMRCurrency Read(const engine::json::Value& tree);

    std::optional<double> GetUSDForRUB(float rub) const { return TryGetValue(rub, "usd"); }
    std::optional<double> GetEURForRUB(float rub) const { return TryGetValue(rub, "eur"); }
    // The amount in that currency for the rouble price. None, with a warning,
    // when the table has no such amount: the caller then keeps the price in
    // roubles, where an amount of 1 would pass for a price of 1 dollar or euro.
    std::optional<double> TryGetValue(float rub, std::string_view currency) const;

private:
    friend struct MergeMembers<BankGMRCurrency>;

    Table _data;
};

template <>
struct MergeMembers<BankGMRCurrency> {
    static constexpr std::string_view Name = "BankGMRCurrency";
    static constexpr auto Members = std::make_tuple(ParamDecorator("_data", &BankGMRCurrency::_data, MergeType::UPDATE));
};
