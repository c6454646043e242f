/*
 * Checks the table that turns currency signs the font cannot draw into three-letter codes. Build
 * makes the table from pairs of sign and code, GetSymbol looks up one sign, and CheckCurrencies
 * replaces the signs inside a text.
 */
#include "Utils/CurrencyCodeMapper.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using SymbolMap = CurrencyCodeMapper::SymbolMap;

TEST(CurrencyCodeMapperTest, KeepsFirstSymbolsTheFontCannotDraw)
{
    auto symbols = CurrencyCodeMapper::Build({
        {"$", "USD"},
        {"\u20B8", "KZT"},      // ₸
        {"\u20B8", "XTS"},      // a later culture with the same sign
        {"\u20AC", "EUR"},      // € is in the font
        {"z\u0142", "PLN"},     // zł
        {"\u043B\u0432.", "BGN"}, // лв.: Cyrillic and punctuation
        {"K\u010D", "CZK"},     // Kč
        {"GH\u20B5", "GHS"},    // GH₵
        {"\u062C.\u0645.\u200F", "EGP"},
        {"\u20A9", "KRW"},      // ₩
        {"\uFFE5", "JPY"},
        {"\u00A5", "CNY"},
        {"1\u00A02", "XXX"},    // digits and a no-break space
    });
    // The first code for a sign wins, so KZT stays and XTS is dropped. One character missing from
    // the font is enough to keep a whole symbol, as with GHS, whose letters G and H can be drawn.
    EXPECT_EQ(symbols, (SymbolMap{{"\u20B8", "KZT"}, {"GH\u20B5", "GHS"}, {"\u062C.\u0645.\u200F", "EGP"}, {"\u20A9", "KRW"}}));
}

TEST(CurrencyCodeMapperTest, ThePlatformsCulturesGiveCodesForSignsTheFontLacks)
{
    EXPECT_EQ(CurrencyCodeMapper::GetSymbol("\u20B8"), "KZT");
    EXPECT_EQ(CurrencyCodeMapper::GetSymbol("\u20BE"), "GEL"); // ₾
    // Signs left out of the table throw, so look up only those known to be in it.
    EXPECT_THROW(CurrencyCodeMapper::GetSymbol("$"), std::out_of_range);
    EXPECT_THROW(CurrencyCodeMapper::GetSymbol("\u00A5"), std::out_of_range);
    EXPECT_THROW(CurrencyCodeMapper::GetSymbol("\uFFE5"), std::out_of_range);
    for (const auto& [symbol, code] : CurrencyCodeMapper::StringBySymbol()) {
        EXPECT_EQ(code.size(), 3u) << symbol;
    }
}

TEST(CurrencyCodeMapperTest, ReplacesMappedSymbolsInTexts)
{
    // Just the sign is replaced and no space is added, so a sign touching a digit gives "GEL5".
    EXPECT_EQ(CurrencyCodeMapper::CheckCurrencies("990 \u20B8 / \u20BE5"), "990 KZT / GEL5");
    // Texts without a mapped sign must come back unchanged.
    for (const char* text : {"", "$4.99", "149 \u20BD", "\u20AC1,99", "no price"}) {
        EXPECT_EQ(CurrencyCodeMapper::CheckCurrencies(text), text);
    }
}

} // namespace
