/*
 * Picks between an environment variable's text and the build's own value. Read fetches the
 * variable and Choose decides, taking the text only when the caller's check accepts it. The
 * fallback is returned as given, without passing through the check.
 */
#include "BuildSettings/BuildOverride.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

template <typename Predicate>
bool AllOf(std::string_view value, std::size_t length, Predicate allowed)
{
    // The size is compared first, so text of another length is refused without looking at its
    // characters.
    return value.size() == length && std::all_of(value.begin(), value.end(), allowed);
}

} // namespace

std::string BuildOverride::Read(const char* variable, std::string_view fallback, Check isValid)
{
    return Choose(variable, std::getenv(variable), fallback, isValid);
}

std::string BuildOverride::Choose(std::string_view variable, const char* value, std::string_view fallback, Check isValid)
{
    // Null means unset and falls back without a log line; a variable set to empty text goes on to
    // the check.
    if (value == nullptr) {
        return std::string(fallback);
    }
    if (!isValid(value)) {
        engine::Log::Write(engine::LogLevel::Warning,
            "[BuildSettings] " + std::string(variable) + " is not in the expected form; the build's value is used");
        return std::string(fallback);
    }
    return value;
}

bool BuildOverride::IsLowerAlnum(std::string_view value, std::size_t length)
{
    return AllOf(value, length, [](char c) { return IsLower(c) || IsDigit(c); });
}

bool BuildOverride::IsAlnum(std::string_view value, std::size_t length)
{
    return AllOf(value, length, [](char c) { return IsLower(c) || IsUpper(c) || IsDigit(c); });
}

bool BuildOverride::IsLowerHex(std::string_view value, std::size_t length)
{
    return AllOf(value, length, [](char c) { return IsDigit(c) || (c >= 'a' && c <= 'f'); });
}

bool BuildOverride::IsPrintableWord(std::string_view value)
{
    // Accepts codes 33 to 126. Bytes above 127 fail either way: as a signed char they are
    // negative, as an unsigned one they are too large.
    return !value.empty() && std::all_of(value.begin(), value.end(), [](char c) { return c > ' ' && c < 127; });
}
