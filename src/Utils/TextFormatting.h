#pragma once
// How timers, counted words and prices are written on every screen: clock texts
// (01:05:09, 2d 3h), plural forms, real-money prices in the player's currency and
// premium prices for the Chinese and Japanese texts.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ButtonTextIcon;
struct ItemCount;

class TextFormatting {
public:
    TextFormatting() = delete;

    using Localizer = std::function<std::string(std::string_view key, const std::vector<std::string>& parameters)>;

    // Where the localised words come from (the game's localisation). Without one
    // a key stands for itself, as before the localisation exists.
    static void SetLocalizer(Localizer localizer);

    // The price of `value` × `rate`: no number for a value of 0, else the float's
    // text of at most 7 significant digits; then as the text form below.
    static std::string GetCurrencyText(float value, std::string_view currency, float rate, bool needFract = true,
        bool needCurrencySymbol = true, int devideByCount = -1);
    // `devideByCount` d ≥ 1 puts a decimal point d digits from the right; else the
    // fraction is cut to two decimals (for fewer than three integer digits), kept
    // as ".99" (for three) or rounded away half to even, or, without `needFract`,
    // truncated. The currency's sign goes before or after the number, or " CODE"
    // after it for a currency without a sign. Throws std::invalid_argument when
    // the number has to be read and is not a number.
    static std::string GetCurrencyText(std::string_view number, std::string_view currency, float rate,
        bool needFract = true, bool needCurrencySymbol = true, int devideByCount = -1);
    static float GetCurrencyExchanged(float value, float rate) { return value * rate; }
    // Every "&#<decimal>;" becomes the character of that code; references to no
    // character (beyond U+10FFFF, or a surrogate) stay as they are.
    static std::string AsciiToUnicode(std::string_view text);

    // The localised key + "_one", "_four" or "_many" by the count's last digits,
    // after the count and a space when `showCount`.
    static std::string CountText(std::string_view key, int count, bool showCount = true);
    static std::string GetDaysString(int days);
    // Whole days and the day word.
    static std::string GetStringDaysTime(std::int64_t seconds);

    // HH:MM:SS, HH:MM, MM:SS or MM; "∞" for 2147483647.
    static std::string GetNumericTime(std::int64_t seconds, bool needHours = true, bool needSeconds = true);
    // At most `groupCount` of HH, MM, SS: leading zero groups go first, then trailing ones.
    static std::string GetNumericTimeGrouped(std::int64_t seconds, int groupCount = 3);
    // Localised unit parts such as "1d 4h" (keys "d", "h", "m", "s", the number as parameter).
    static std::string GetCharNumericTime(std::int64_t seconds, bool needSeconds = true, int groupCount = -1,
        bool needZeroSeconds = false, bool needSecondsIfLessThanHour = false);

    // A premium price for the Chinese and Japanese texts: `count` with the
    // currency's inline icon `textSprite` (none for items that are no money),
    // inside the localised key when one is given.
    static std::string GetAsianStringPrice(int count, std::optional<std::string_view> textSprite,
        std::optional<std::string_view> key = std::nullopt, bool needTextSprite = true);
    // The item count's price on the button. Its icon shows the item's picture,
    // except where the text already draws the currency inline (a premium
    // currency in Chinese or Japanese): hidden with `needTextSprite`, left alone without.
    static void CheckAsianStringPrice(ButtonTextIcon& button, const ItemCount& itemCount,
        std::optional<std::string_view> key = std::nullopt, bool needTextSprite = true);

private:
    static std::string Localize(std::string_view key, const std::vector<std::string>& parameters = {});
    static std::string TwoDigits(std::int64_t value);
    static std::string PlaceDecimalPoint(const std::string& number, int digits);
    static std::string ShortenFraction(const std::string& number);
    static std::string Truncate(const std::string& number);
    static std::string AddSymbol(std::string number, std::string_view currency);

    static inline Localizer _localizer;
};
