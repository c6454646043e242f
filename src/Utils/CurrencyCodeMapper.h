#pragma once
// Currency signs the game's text font cannot draw, mapped to their ISO codes so
// that price texts from the stores stay readable ("₸" is written as "KZT").

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CurrencyCodeMapper {
public:
    CurrencyCodeMapper() = delete;

    // The currency-sign characters the font draws.
    static constexpr std::array<char32_t, 24> SymbolsInAtlas{U'\u0024', U'\u20AC', U'\u004B', U'\u010D', U'\uFFE5',
        U'\u007A', U'\u0142', U'\u20BD', U'\u004C', U'\u0065', U'\u006B', U'\u00EB', U'\u20BA', U'\u20AB', U'\u20B9',
        U'\u0073', U'\u006F', U'\u02BB', U'\u006D', U'\u20AE', U'\u00A5', U'\u00A3', U'\u20AD', U'\u20B1'};

    // One culture's currency as the platform knows it.
    struct CultureCurrency {
        std::string Symbol;
        std::string IsoCode;
    };
    // Symbol to ISO code, in the order the symbols were added.
    using SymbolMap = std::vector<std::pair<std::string, std::string>>;

    // The map of the platform's cultures, made on first use.
    static const SymbolMap& StringBySymbol();
    // From cultures in the platform's order: each symbol with a character the
    // font cannot draw, the first time it appears; never the two yen signs.
    static SymbolMap Build(const std::vector<CultureCurrency>& cultures);

    // The text with every mapped symbol replaced by its ISO code.
    static std::string CheckCurrencies(std::string_view text);
    // The ISO code of a mapped symbol; std::out_of_range for any other key.
    static const std::string& GetSymbol(std::string_view key);

private:
    // Every specific culture of the platform with its region's currency sign and code.
    static std::vector<CultureCurrency> PlatformCultureCurrencies();
    static bool IsDrawable(char32_t character);
};
