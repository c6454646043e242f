/*
 * Compares names byte by byte, folding only A to Z, so the locale plays no part.
 */
#include "engine/json/EnumNameConverter.h"

#include <algorithm>

namespace engine::json::detail {

namespace {

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool EqualsIgnoringCase(std::string_view left, std::string_view right)
{
    // Sizes are compared first because std::equal reads right for the whole length of left.
    return left.size() == right.size()
        && std::equal(left.begin(), left.end(), right.begin(), [](char a, char b) { return LowerAscii(a) == LowerAscii(b); });
}

} // namespace engine::json::detail
