/*
 * Turns a held value into text, a 32-bit integer or a double by visiting whichever kind it is, and
 * throws for kinds that have no such form. The three conversions accept different kinds: none
 * becomes 0 as an integer but has no text or double, and flags have no double. Text and numbers
 * are converted with to_chars and from_chars, so the locale plays no part.
 */
#include "Utils/Amf/AmfValue.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <type_traits>

namespace {

template <typename T>
std::string Decimal(T number)
{
    // Ample for the shortest form of a double, which takes at most 24 characters, as in
    // -2.2250738585072014e-308.
    char buffer[64];
    auto end = std::to_chars(buffer, buffer + sizeof(buffer), number).ptr;
    return std::string(buffer, end);
}

std::int32_t RoundToInt32(double number)
{
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    double rounded = std::nearbyint(number);
    // Written as a negated range so that NaN, which fails every comparison, is rejected too. The
    // test must precede the cast, whose result is undefined outside the range: 2147483647.5 rounds
    // to 2147483648 and throws.
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() && rounded <= std::numeric_limits<std::int32_t>::max())) {
        throw std::out_of_range("AMF number does not fit a 32-bit integer");
    }
    return static_cast<std::int32_t>(rounded);
}

double ThroughText(float number)
{
    // Infinities and NaN have no decimal digits to go through, so they are widened directly.
    if (!std::isfinite(number)) {
        return number;
    }
    auto text = Decimal(number);
    double result = 0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

std::int32_t ParseInt32(std::string_view text)
{
    auto first = text.find_first_not_of(" \t\r\n");
    auto last = text.find_last_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        throw std::invalid_argument("AMF text is not an integer");
    }
    text = text.substr(first, last - first + 1);
    // from_chars does not take a leading plus, so it is removed first: " +42 " is trimmed to
    // "+42", becomes "42" and gives 42.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    std::int32_t number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc::result_out_of_range) {
        throw std::out_of_range("AMF text does not fit a 32-bit integer");
    }
    // The whole text must be used up, so "12a" and "1.5" throw although both begin with digits.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument("AMF text is not an integer");
    }
    return number;
}

} // namespace

std::string AmfValue::ToText() const
{
    return std::visit(
        [](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return value;
            } else if constexpr (std::is_same_v<T, bool>) {
                // Flags need their branch ahead of the arithmetic one, since bool counts as an
                // arithmetic type.
                return value ? "true" : "false";
            } else if constexpr (std::is_arithmetic_v<T>) {
                return Decimal(value);
            } else {
                throw std::invalid_argument("AMF value holds no text");
            }
        },
        static_cast<const variant&>(*this));
}

std::int32_t AmfValue::ToInt32() const
{
    return std::visit(
        [](const auto& value) -> std::int32_t {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return 0;
            } else if constexpr (std::is_same_v<T, bool>) {
                return value ? 1 : 0;
            } else if constexpr (std::is_same_v<T, std::uint32_t>) {
                // The upper half of the unsigned range has no int32 counterpart: 2147483647
                // passes, 2147483648 throws instead of turning negative.
                if (value > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) {
                    throw std::out_of_range("AMF number does not fit a 32-bit integer");
                }
                return static_cast<std::int32_t>(value);
            } else if constexpr (std::is_floating_point_v<T>) {
                return RoundToInt32(value);
            } else if constexpr (std::is_arithmetic_v<T>) {
                return value;
            } else if constexpr (std::is_same_v<T, std::string>) {
                return ParseInt32(value);
            } else {
                throw std::invalid_argument("AMF value is not a number");
            }
        },
        static_cast<const variant&>(*this));
}

double AmfValue::ToDouble() const
{
    return std::visit(
        [](const auto& value) -> double {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, float>) {
                return ThroughText(value);
            } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
                // Each integer kind here has at most 32 bits, which a double holds exactly.
                return static_cast<double>(value);
            } else {
                throw std::invalid_argument("AMF value is not a number");
            }
        },
        static_cast<const variant&>(*this));
}
