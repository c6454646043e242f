/*
 * Reads the answer size limit from the environment on first use and keeps it for the rest of the
 * process.
 */
#include "BuildSettings/NetworkSettings.h"

#include "BuildSettings/BuildOverride.h"

#include <algorithm>
#include <string>

std::size_t NetworkSettings::MaxAnswerBytes()
{
    static const std::size_t bytes = std::stoul(
        BuildOverride::Read(MAX_ANSWER_BYTES_VARIABLE, std::to_string(DEFAULT_MAX_ANSWER_BYTES), IsValidByteCount));
    return bytes;
}

bool NetworkSettings::IsValidByteCount(std::string_view value)
{
    // Nine digits reach at most 999999999, which fits in 32 bits, so std::stoul cannot overflow on
    // an accepted value.
    const bool digits = !value.empty() && value.size() <= 9
        && std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digits && value.find_first_not_of('0') != std::string_view::npos;
}
