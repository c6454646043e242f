#include "Static/CatalogueReader.h"

#include "engine/core/Log.h"

#include <charconv>

std::optional<int> CatalogueReader::ParseId(std::string_view key)
{
    int id = 0;
    const char* end = key.data() + key.size();
    auto [stop, error] = std::from_chars(key.data(), end, id);
    if (key.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return id;
}

void CatalogueReader::ThrowIfAny(std::string_view what, const engine::json::Problems& problems)
{
    if (problems.empty()) {
        return;
    }
    std::string message = "[StaticData] " + std::string(what) + " parse error: " + problems.front().ToString();
    if (problems.size() > 1) {
        message += " (and " + std::to_string(problems.size() - 1) + " more)";
    }
    engine::Log::Write(engine::LogLevel::Error, message);
    throw StaticDataReadException(message);
}
