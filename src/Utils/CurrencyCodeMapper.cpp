/*
 * Builds a table from undrawable currency symbols to ISO codes and applies it to texts. Build
 * filters the platform's cultures through HasUndrawable and IsDrawable, and StringBySymbol keeps
 * the result for the rest of the run. CheckCurrencies and GetSymbol both read that one table.
 */
#include "Utils/CurrencyCodeMapper.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <stdexcept>

namespace {

bool HasUndrawable(std::string_view symbol, bool (*isDrawable)(char32_t))
{
    // U8_NEXT moves the position past the character it reads, so the loop has no step of its own.
    // Malformed UTF-8 gives a negative character and counts as undrawable; an empty symbol gives
    // false.
    for (std::int32_t at = 0; at < static_cast<std::int32_t>(symbol.size());) {
        UChar32 character = 0;
        U8_NEXT(symbol.data(), at, static_cast<std::int32_t>(symbol.size()), character);
        if (character < 0 || !isDrawable(static_cast<char32_t>(character))) {
            return true;
        }
    }
    return false;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    // Searching resumes after the inserted text, so a replacement is not searched again. The
    // searched text must not be empty, or it would be found without end; Build keeps empty symbols
    // out of the table.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

} // namespace

const CurrencyCodeMapper::SymbolMap& CurrencyCodeMapper::StringBySymbol()
{
    static const SymbolMap symbols = Build(PlatformCultureCurrencies());
    return symbols;
}

CurrencyCodeMapper::SymbolMap CurrencyCodeMapper::Build(const std::vector<CultureCurrency>& cultures)
{
    SymbolMap symbols;
    auto known = [&symbols](const std::string& symbol) {
        return std::any_of(symbols.begin(), symbols.end(), [&](const auto& entry) { return entry.first == symbol; });
    };
    for (const auto& culture : cultures) {
        // The first culture with a symbol decides its code; later ones with the same symbol are
        // ignored.
        if (HasUndrawable(culture.Symbol, &IsDrawable) && !known(culture.Symbol)) {
            symbols.emplace_back(culture.Symbol, culture.IsoCode);
        }
    }
    std::erase_if(symbols, [](const auto& entry) { return entry.first == "\uFFE5" || entry.first == "\u00A5"; });
    return symbols;
}

bool CurrencyCodeMapper::IsDrawable(char32_t character)
{
    auto code = static_cast<UChar32>(character);
    auto type = u_charType(code);
    bool separator = type == U_SPACE_SEPARATOR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR;
    // The Cyrillic range runs from А to я and leaves out Ё and ё, which lie outside it in Unicode.
    return (character >= U'A' && character <= U'Z') || (character >= U'a' && character <= U'z')
        || (character >= U'\u0410' && character <= U'\u044F') || u_isdigit(code) || u_ispunct(code)
        || u_isUWhiteSpace(code) || separator
        || std::find(SymbolsInAtlas.begin(), SymbolsInAtlas.end(), character) != SymbolsInAtlas.end();
}

std::string CurrencyCodeMapper::CheckCurrencies(std::string_view text)
{
    std::string checked(text);
    for (const auto& [symbol, code] : StringBySymbol()) {
        ReplaceAll(checked, symbol, code);
    }
    return checked;
}

const std::string& CurrencyCodeMapper::GetSymbol(std::string_view key)
{
    const auto& symbols = StringBySymbol();
    auto found = std::find_if(symbols.begin(), symbols.end(), [key](const auto& entry) { return entry.first == key; });
    if (found == symbols.end()) {
        throw std::out_of_range("CurrencyCodeMapper: no ISO code for \"" + std::string(key) + "\"");
    }
    // Refers into the static table, so the reference stays valid after the call.
    return found->second;
}
