/*
 * Turns numbers into on-screen text: prices, counted words, clock texts and premium prices. A
 * real-money price travels as decimal text through one of three shaping steps, then gets its
 * currency sign, and has its character references decoded last. Counted words and unit parts are
 * chosen as keys and looked up through Localize, which reads the one static localizer, so
 * SetLocalizer has to run before real words can appear. The premium price functions build the text
 * first and then bring the button's icon in line with it.
 */
#include "Utils/TextFormatting.h"

#include "Localization/GameLocalization.h"
#include "Localization/GameTextIcons.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/IconPlacer.h"
#include "Utils/Currencies.h"
#include "Utils/Utf8.h"

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace {

// The largest signed 32-bit value stands for a time without end. It is matched exactly, so
// 2147483646 still prints as hours.
constexpr std::int64_t Infinite = 2147483647;
constexpr std::string_view InfiniteText = "∞";

// Reads the whole text whatever the C locale is, with '.' as the decimal point. Empty text, a
// leading space or plus sign, or a leftover as in "12x" throws instead of giving a partial value.
double ParseNumber(const std::string& text)
{
    double value = 0.0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) {
        throw std::invalid_argument("\"" + text + "\" is not a number");
    }
    return value;
}

// An integral value as decimal text, without a sign for zero.
std::string IntegerText(double value)
{
    // The largest finite double has 309 integer digits, so the buffer holds any result and the
    // error code needs no check.
    std::array<char, 400> buffer{};
    // Adding 0.0 turns -0.0 into 0.0, so a truncated -0.4 prints as "0" and not "-0".
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value + 0.0, std::chars_format::fixed, 0);
    return std::string(buffer.data(), result.ptr);
}

// The float's general text with at most 7 significant digits, as prices were always written.
std::string SingleText(float value)
{
    std::array<char, 64> buffer{};
    auto result = std::to_chars(
        buffer.data(), buffer.data() + buffer.size(), static_cast<double>(value), std::chars_format::general, 7);
    std::string text(buffer.data(), result.ptr);
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

bool IsCharacter(std::uint32_t code)
{
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

// The length of a reference "&#<digits>;" starting at `at`, and its code; 0 when there is none.
std::pair<std::size_t, std::uint32_t> ReferenceAt(std::string_view text, std::size_t at)
{
    if (text.compare(at, 2, "&#") != 0) {
        return {0, 0};
    }
    std::size_t end = at + 2;
    std::uint64_t code = 0;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) {
        // Capped one above the last code point, so a long run of digits can't overflow into a
        // valid code and still fails IsCharacter.
        code = std::min<std::uint64_t>(code * 10 + static_cast<std::uint64_t>(text[end] - '0'), 0x110000);
        ++end;
    }
    // At least one digit and the closing semicolon are required: "&#;" and "&#65" are no
    // references, while "&#8364;" gives length 7 and code 8364.
    if (end == at + 2 || end >= text.size() || text[end] != ';') {
        return {0, 0};
    }
    return {end + 1 - at, static_cast<std::uint32_t>(code)};
}

// Gives one part more than there are points and keeps empty parts, so two parts mean exactly one
// point.
std::vector<std::string> SplitAtPoint(const std::string& text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (auto at = text.find('.'); at != std::string::npos; at = text.find('.', start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

} // namespace

// The callable is kept until the next call here, so whatever it captures has to live as long. An
// empty one makes keys stand for themselves again.
void TextFormatting::SetLocalizer(Localizer localizer)
{
    _localizer = std::move(localizer);
}

std::string TextFormatting::Localize(std::string_view key, const std::vector<std::string>& parameters)
{
    return _localizer ? _localizer(key, parameters) : std::string(key);
}

// --- Prices

std::string TextFormatting::GetCurrencyText(
    float value, std::string_view currency, float rate, bool needFract, bool needCurrencySymbol, int devideByCount)
{
    // Empty text passes through each shaping step unchanged, so a zero price shows at most its
    // currency sign. The rate is applied here, and the text overload ignores its own, so it counts
    // once.
    std::string number = value == 0.0f ? std::string() : SingleText(GetCurrencyExchanged(value, rate));
    return GetCurrencyText(number, currency, rate, needFract, needCurrencySymbol, devideByCount);
}

std::string TextFormatting::GetCurrencyText(std::string_view number, std::string_view currency, float /*rate*/,
    bool needFract, bool needCurrencySymbol, int devideByCount)
{
    std::string text(number);
    if (devideByCount >= 1) {
        text = PlaceDecimalPoint(text, devideByCount);
    } else if (needFract) {
        text = ShortenFraction(text);
    } else {
        text = Truncate(text);
    }
    if (needCurrencySymbol) {
        text = AddSymbol(std::move(text), currency);
    }
    // Decoding comes last so that references in the currency's sign are replaced as well as those
    // in the number.
    return AsciiToUnicode(text);
}

// Counts characters instead of parsing, so it expects plain digits. With 2 digits "1999" becomes
// "19.99", "99" becomes "0.99" and "5" becomes "0.05".
std::string TextFormatting::PlaceDecimalPoint(const std::string& number, int digits)
{
    auto count = static_cast<std::size_t>(digits);
    if (number.empty()) {
        return number;
    }
    if (number.size() > count) {
        return number.substr(0, number.size() - count) + "." + number.substr(number.size() - count);
    }
    return "0." + std::string(count - number.size(), '0') + number;
}

std::string TextFormatting::ShortenFraction(const std::string& number)
{
    if (number.size() <= 3) {
        return number;
    }
    auto parts = SplitAtPoint(number);
    if (parts.size() != 2) {
        return number;
    }
    // The cut drops digits without rounding: "12.999" becomes "12.99", and "12.5" stays as it is.
    if (parts[0].size() < 3) {
        return parts[0] + "." + parts[1].substr(0, 2);
    }
    // "199.99" is kept here, while "199.5" goes on to be rounded to "200" and "1234.56" to "1235".
    if (parts[0].size() == 3 && parts[1] == "99") {
        return number;
    }
    return IntegerText(std::nearbyint(ParseNumber(number)));
}

// Cuts toward zero, so "19.99" becomes "19". Empty text is let through because ParseNumber would
// throw on it.
std::string TextFormatting::Truncate(const std::string& number)
{
    return number.empty() ? number : IntegerText(std::trunc(ParseNumber(number)));
}

// Lookup and fallback both use the upper-cased code, so "5" with an unlisted "xyz" gives "5 XYZ".
std::string TextFormatting::AddSymbol(std::string number, std::string_view currency)
{
    std::string code(currency);
    // The parameter is unsigned because std::toupper is undefined for negative char values.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
    const auto& info = Currencies::Info();
    auto found = info.find(code);
    if (found == info.end()) {
        return number + " " + code;
    }
    const auto& symbol = found->second;
    return symbol.Before ? std::string(symbol.Text) + number : number + std::string(symbol.Text);
}

// Makes one pass and doesn't read its own output again, so "&#38;#65;" ends as "&#65;". Where no
// valid reference starts, one byte is copied, which carries multi-byte characters through intact.
std::string TextFormatting::AsciiToUnicode(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        auto [length, code] = ReferenceAt(text, i);
        if (length > 0 && IsCharacter(code)) {
            Utf8::Append(result, static_cast<char32_t>(code));
            i += length;
        } else {
            result += text[i++];
        }
    }
    return result;
}

// --- Counted words

std::string TextFormatting::CountText(std::string_view key, int count, bool showCount)
{
    auto digits = std::to_string(count);
    std::string_view suffix = "_many";
    // The tens digit is tested first because 11 to 14 take the many form despite their last digit.
    // So 21 gives "_one", 23 "_four", and 12, 25 and 111 "_many".
    if (digits.size() >= 2 && digits[digits.size() - 2] == '1') {
        suffix = "_many";
    } else if (digits.back() == '1') {
        suffix = "_one";
    } else if (digits.back() >= '2' && digits.back() <= '4') {
        suffix = "_four";
    }
    auto word = Localize(std::string(key) + std::string(suffix));
    return showCount ? digits + " " + word : word;
}

std::string TextFormatting::GetDaysString(int days)
{
    // The same choice as in CountText, made with remainders for counts from 0 up: 12 is
    // "day_many", 22 "day_four" and 101 "day_one".
    int lastTwo = days % 100;
    int last = days % 10;
    if (lastTwo >= 10 && lastTwo <= 19) {
        return Localize("day_many");
    }
    if (last == 1) {
        return Localize("day_one");
    }
    if (last >= 2 && last <= 4) {
        return Localize("day_four");
    }
    return Localize("day_many");
}

std::string TextFormatting::GetStringDaysTime(std::int64_t seconds)
{
    // Division drops the part day: 172799 seconds count as 1 day, and anything under 86400 as 0.
    auto days = seconds / 86400;
    return std::to_string(days) + " " + GetDaysString(static_cast<int>(days));
}

// --- Clock texts

std::string TextFormatting::TwoDigits(std::int64_t value)
{
    // Pads but never cuts, so 125 hours stay "125".
    auto text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

std::string TextFormatting::GetNumericTime(std::int64_t seconds, bool needHours, bool needSeconds)
{
    if (seconds == Infinite) {
        return std::string(InfiniteText);
    }
    auto hours = seconds / 3600;
    auto minutes = (seconds - hours * 3600) / 60;
    auto rest = seconds - hours * 3600 - minutes * 60;
    // Without seconds, a time of 1 to 59 seconds shows as one minute, so a running timer doesn't
    // read as zero. Longer times are rounded down: 119 seconds also give one minute.
    if (!needSeconds && hours == 0 && minutes == 0 && rest > 0) {
        minutes = 1;
    }
    // Hours that aren't zero show even without needHours, and they aren't split into days: 90000
    // seconds give "25:00:00".
    std::string text = hours > 0 || needHours ? TwoDigits(hours) + ":" + TwoDigits(minutes) : TwoDigits(minutes);
    return needSeconds ? text + ":" + TwoDigits(rest) : text;
}

std::string TextFormatting::GetNumericTimeGrouped(std::int64_t seconds, int groupCount)
{
    if (seconds == Infinite) {
        return std::string(InfiniteText);
    }
    auto hours = seconds / 3600;
    auto minutes = (seconds - hours * 3600) / 60;
    std::vector<std::string> groups{TwoDigits(hours), TwoDigits(minutes), TwoDigits(seconds - hours * 3600 - minutes * 60)};
    // Groups go only while there are too many. With a limit of 2, 309 seconds turn from 00:05:09
    // into "05:09" and 3909 from 01:05:09 into "01:05"; with 3, the leading "00" stays. The empty
    // check ends the loop for a negative limit.
    while (static_cast<int>(groups.size()) > groupCount && !groups.empty()) {
        if (groups.front() == "00") {
            groups.erase(groups.begin());
        } else {
            groups.pop_back();
        }
    }
    std::string text;
    for (const auto& group : groups) {
        text += text.empty() ? group : ":" + group;
    }
    return text;
}

std::string TextFormatting::GetCharNumericTime(std::int64_t seconds, bool needSeconds, int groupCount,
    bool needZeroSeconds, bool needSecondsIfLessThanHour)
{
    auto days = seconds / 86400;
    auto hours = (seconds - days * 86400) / 3600;
    auto minutes = (seconds - days * 86400 - hours * 3600) / 60;
    auto rest = seconds - days * 86400 - hours * 3600 - minutes * 60;
    auto part = [](std::string_view key, std::int64_t number) { return Localize(key, {std::to_string(number)}); };

    // Seconds show in three cases: needZeroSeconds forces them, even at 0, unless
    // needSecondsIfLessThanHour is set; needSeconds shows them when not 0; and
    // needSecondsIfLessThanHour shows them below one hour, a 0 only together with needSeconds.
    const bool showSeconds = (needZeroSeconds && !needSecondsIfLessThanHour) || (needSeconds && rest > 0)
        || (needSecondsIfLessThanHour && days <= 0 && hours <= 0 && (rest != 0 || needSeconds));
    struct Group {
        std::string_view Key;
        std::int64_t Number;
        bool Shown;
    };
    const std::array<Group, 4> groups{
        {{"d", days, days > 0}, {"h", hours, hours > 0}, {"m", minutes, minutes > 0}, {"s", rest, showSeconds}}};
    // Written straight into one text: a timer's text is formatted every second.
    std::size_t left = groupCount == -1 ? groups.size() : static_cast<std::size_t>(std::max(groupCount, 0));
    std::string text;
    bool first = true;
    for (const Group& group : groups) {
        // Hidden groups don't use up the limit: with a limit of 2, 93784 seconds give days and
        // hours (1 and 2), while 86405 give days and seconds (1 and 5).
        if (!group.Shown || left == 0) {
            continue;
        }
        if (!first) {
            text += ' ';
        }
        text += part(group.Key, group.Number);
        first = false;
        --left;
    }
    // Reached when no group was shown, as for 0 seconds, so the caller gets a zero unit instead of
    // empty text.
    if (text.empty()) {
        return needSeconds ? part("s", rest) : part("m", minutes);
    }
    return text;
}

// --- Premium prices in Chinese and Japanese

std::string TextFormatting::GetAsianStringPrice(
    int count, std::optional<std::string_view> textSprite, std::optional<std::string_view> key, bool needTextSprite)
{
    auto number = std::to_string(count);
    std::string text = number;
    // Chinese adds its counter word even when the icon is left out; Japanese changes the number
    // only to add the icon. Without a sprite the bare count remains in both.
    if (textSprite && GameLocalization::IsLocaleZH()) {
        text = needTextSprite ? number + "个 " + std::string(*textSprite) + " " : number + "个";
    } else if (textSprite && needTextSprite && GameLocalization::IsLocaleJA()) {
        text = number + " " + std::string(*textSprite) + " ";
    }
    return key ? Localize(*key, {text}) : text;
}

void TextFormatting::CheckAsianStringPrice(
    ButtonTextIcon& button, const ItemCount& itemCount, std::optional<std::string_view> key, bool needTextSprite)
{
    const auto item = itemCount.GetItem();
    const auto textSprite = item ? GameTextIcons::GetTextSpriteFromItem(*item) : std::nullopt;
    // Set before the icon check, so a button without an icon still gets its price.
    button.SetText(GetAsianStringPrice(itemCount.Count, textSprite, key, needTextSprite));
    engine::Image* icon = button.Icon();
    if (icon == nullptr) {
        return;
    }
    if (!textSprite || (!GameLocalization::IsLocaleZH() && !GameLocalization::IsLocaleJA())) {
        // Switched on again because an earlier call for another item may have hidden the icon on
        // this button.
        icon->GetGameObject().SetActive(true);
        if (item) {
            IconPlacer::LoadItemImage(icon, *item);
        }
    } else if (needTextSprite) {
        icon->GetGameObject().SetActive(false);
    }
}
