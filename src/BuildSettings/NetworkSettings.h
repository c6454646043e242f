#pragma once
// Limits of the game's traffic that a build may change without a rebuild.

#include <cstddef>
#include <string_view>

class NetworkSettings {
public:
    static constexpr std::size_t DEFAULT_MAX_ANSWER_BYTES = 32U * 1024U * 1024U;
    static constexpr const char* MAX_ANSWER_BYTES_VARIABLE = "FARM_MAX_ANSWER_BYTES";

    // The largest game-server answer body accepted; larger ones fail as a request
    // does. The environment's value when it is a positive number of bytes; read once.
    static std::size_t MaxAnswerBytes();
    // Digits only, at most nine of them, not all zeros.
    static bool IsValidByteCount(std::string_view value);
};
