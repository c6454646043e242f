#pragma once
// Build values that the environment may replace, so that a build's keys and ids
// can change without a rebuild. Some of them are secrets, so a rejected value is
// reported by its variable's name only, never echoed.

#include <string>
#include <string_view>

class BuildOverride {
public:
    using Check = bool (*)(std::string_view value);

    // The environment's value of `variable` when it is set and passes `isValid`, else `fallback`.
    static std::string Read(const char* variable, std::string_view fallback, Check isValid);
    // The same choice for a value already read (null when the variable is unset).
    static std::string Choose(std::string_view variable, const char* value, std::string_view fallback, Check isValid);

    // Checks shared by the build values.
    static bool IsLowerAlnum(std::string_view value, std::size_t length);
    static bool IsAlnum(std::string_view value, std::size_t length);
    static bool IsLowerHex(std::string_view value, std::size_t length);
    static bool IsPrintableWord(std::string_view value);
};
