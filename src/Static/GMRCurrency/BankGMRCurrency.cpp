/*
 * Reads the rouble exchange table from JSON and looks amounts up in it. Read turns each member's
 * key into a float price and its value into a row of rates, gathers the problems on the way and
 * throws at the end if there were some. TryGetValue finds the row by exact float match, so keys
 * and queried prices must be rounded alike.
 */
#include "Static/GMRCurrency/BankGMRCurrency.h"

#include "Static/CatalogueReader.h"
#include "Utils/MergeUtil/MergeUtil.h"

#include "engine/json/Mapper.h"

#include "engine/core/Log.h"

#include <charconv>
#include <cmath>
#include <string>
#include <utility>

namespace {

// The whole key must be a finite number: "99.5" gives 99.5, while an empty key, "12abc" and "inf"
// give none.
std::optional<float> ParseAmount(std::string_view key)
{
    double amount = 0;
    const char* end = key.data() + key.size();
    auto [stop, error] = std::from_chars(key.data(), end, amount);
    if (key.empty() || error != std::errc() || stop != end || !std::isfinite(amount)) {
        return std::nullopt;
    }
    return static_cast<float>(amount);
}

std::string AmountText(float amount)
{
    char text[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float, so
    // 0.1f shows as 0.1.
    auto [end, error] = std::to_chars(std::begin(text), std::end(text), amount);
    return error == std::errc() ? std::string(text, end) : std::string();
}

} // namespace

BankGMRCurrency BankGMRCurrency::Read(const engine::json::Value& tree)
{
    engine::json::Problems problems;
    engine::json::ReadContext context(&problems);
    engine::json::Node root(tree);
    Table data;
    if (!root.IsObject()) {
        context.ReportWrongType("object", root);
    } else {
        root.ForEachMember([&](std::string_view key, const engine::json::Node& rates) {
            auto step = context.Enter(key);
            auto amount = ParseAmount(key);
            if (!amount) {
                context.Report("key is not a number");
                // Leaves only this member, so one pass still reports problems in the later ones.
                return;
            }
            Rates row;
            if (engine::json::Codec<Rates>::Read(rates, row, context)) {
                // Keys that parse to the same float share a row: after "10", a key "10.0" replaces
                // it.
                data.insert_or_assign(*amount, std::move(row));
            }
        });
    }
    CatalogueReader::ThrowIfAny("BankGMRCurrency", problems);
    return BankGMRCurrency(std::move(data));
}

std::optional<double> BankGMRCurrency::TryGetValue(float rub, std::string_view currency) const
{
    auto row = _data.find(rub);
    if (row != _data.end()) {
        auto rate = row->second.find(std::string(currency));
        if (rate != row->second.end()) {
            return rate->second;
        }
    }
    engine::Log::Write(engine::LogLevel::Warning,
        "[BankGMRCurrency] no " + std::string(currency) + " for rub " + AmountText(rub));
    return std::nullopt;
}

template BankGMRCurrency& MergeUtil::Merge(BankGMRCurrency&, const BankGMRCurrency&);
