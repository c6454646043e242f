/*
 * Turns catalogue keys into ids and collected read problems into a single logged exception.
 */
#include "Static/CatalogueReader.h"

#include "engine/core/Log.h"

#include <limits>

std::optional<int> CatalogueReader::ParseId(std::string_view key)
{
    // The int limits are passed as the accepted range, so the narrowing cast below cannot lose
    // digits.
    auto id = engine::json::detail::ParseSignedKey(key, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return id ? std::optional<int>(static_cast<int>(*id)) : std::nullopt;
}

void CatalogueReader::ThrowIfAny(std::string_view what, const engine::json::Problems& problems)
{
    if (problems.empty()) {
        return;
    }
    // Spells out only the first problem and counts the rest: three problems end in "(and 2 more)".
    std::string message = "[StaticData] " + std::string(what) + " parse error: " + problems.front().ToString();
    if (problems.size() > 1) {
        message += " (and " + std::to_string(problems.size() - 1) + " more)";
    }
    engine::Log::Write(engine::LogLevel::Error, message);
    throw StaticDataReadException(message);
}
