// The platform's culture data, from ICU.

#include "Utils/CurrencyCodeMapper.h"

#include <unicode/ucurr.h>
#include <unicode/uloc.h>
#include <unicode/ustring.h>

#include <optional>

namespace {

// Converts in two passes: the first has no buffer and only measures, so the overflow status is its
// expected result; the second writes into a string of that size.
std::optional<std::string> ToUtf8(const UChar* text, std::int32_t length)
{
    UErrorCode status = U_ZERO_ERROR;
    std::int32_t size = 0;
    u_strToUTF8(nullptr, 0, &size, text, length, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) {
        return std::nullopt;
    }
    std::string utf8(static_cast<std::size_t>(size), '\0');
    // ICU functions do nothing when handed a failed status, so the overflow must be cleared before
    // the second pass.
    status = U_ZERO_ERROR;
    u_strToUTF8(utf8.data(), size, nullptr, text, length, &status);
    return U_FAILURE(status) ? std::nullopt : std::optional<std::string>(utf8);
}

// True for a locale such as "en_US"; plain "en" has an empty country, giving length 0.
bool HasRegion(const char* locale)
{
    char country[ULOC_COUNTRY_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    return uloc_getCountry(locale, country, ULOC_COUNTRY_CAPACITY, &status) > 0 && U_SUCCESS(status);
}

std::optional<CurrencyCodeMapper::CultureCurrency> CurrencyOf(const char* locale)
{
    // Room for three letters and the terminator; a result of any other length is rejected below.
    UChar code[4] = {};
    UErrorCode status = U_ZERO_ERROR;
    if (ucurr_forLocale(locale, code, 4, &status) != 3 || U_FAILURE(status)) {
        return std::nullopt;
    }
    UBool isChoiceFormat = false;
    std::int32_t length = 0;
    // ICU owns the returned text, so it is copied into a string of our own below and never freed
    // here.
    const UChar* symbol = ucurr_getName(code, locale, UCURR_SYMBOL_NAME, &isChoiceFormat, &length, &status);
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    auto symbolText = ToUtf8(symbol, length);
    auto codeText = ToUtf8(code, 3);
    if (!symbolText || !codeText) {
        return std::nullopt;
    }
    return CurrencyCodeMapper::CultureCurrency{*symbolText, *codeText};
}

} // namespace

std::vector<CurrencyCodeMapper::CultureCurrency> CurrencyCodeMapper::PlatformCultureCurrencies()
{
    std::vector<CultureCurrency> cultures;
    // Keeps ICU's order, which decides the code when cultures share a symbol, because Build takes
    // the first.
    for (std::int32_t i = 0; i < uloc_countAvailable(); ++i) {
        const char* locale = uloc_getAvailable(i);
        if (!HasRegion(locale)) {
            continue;
        }
        if (auto currency = CurrencyOf(locale)) {
            cultures.push_back(std::move(*currency));
        }
    }
    return cultures;
}
