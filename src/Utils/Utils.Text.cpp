// Number and camel-case texts of Utils.

#include "Utils/Utils.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace {

bool IsUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}

// Where a word starts: an upper-case letter after anything but an upper-case letter.
bool StartsWord(std::string_view text, std::size_t at)
{
    // A digit also ends a word, so "Level2Boss" gives "Level2" and "Boss". A run of capitals stays
    // whole: "HUDPanel" is one word.
    return at > 0 && IsUpper(text[at]) && !IsUpper(text[at - 1]);
}

} // namespace

std::string Utils::ToString(float number, int digits)
{
    if (digits < 0 || digits > 15) {
        throw std::out_of_range("Utils.ToString: digits must be 0 to 15, not " + std::to_string(digits));
    }
    if (std::isnan(number)) {
        return "NaN";
    }
    if (std::isinf(number)) {
        return number > 0 ? "Infinity" : "-Infinity";
    }
    double power = std::pow(10.0, digits);
    // In the default rounding mode ties go to the even neighbour: 2.5 with 0 digits gives 2, and
    // 0.125 with 2 digits gives 0.12.
    double rounded = std::nearbyint(static_cast<double>(number) * power) / power;
    // The largest float has 39 digits before the point, so with 15 decimals the text fits easily.
    std::array<char, 400> buffer{};
    auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), rounded, std::chars_format::fixed, digits).ptr;
    std::string text(buffer.data(), end);
    // Trailing zeros go only after a decimal point: "1.50" becomes "1.5" and "2.00" becomes "2",
    // while "100" is kept.
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text;
}

// The parts are views into `text`, which must outlive them. Empty parts are kept: "a,,b" gives
// three, and an empty text gives one empty part.
std::vector<std::string_view> Utils::Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator, start)) {
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

std::vector<std::string> Utils::SplitCamelCase(std::string_view text)
{
    std::vector<std::string> words;
    std::size_t start = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (StartsWord(text, i)) {
            words.emplace_back(text.substr(start, i - start));
            start = i;
        }
    }
    // The last word has no following capital to close it. An empty text yields one empty word.
    words.emplace_back(text.substr(start));
    return words;
}

std::string Utils::SplitAndJoinCamelCase(std::string_view text, char separator)
{
    std::string joined;
    joined.reserve(text.size() + text.size() / 4);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (StartsWord(text, i)) {
            joined += separator;
        }
        joined += text[i];
    }
    return joined;
}
