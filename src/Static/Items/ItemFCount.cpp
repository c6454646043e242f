/*
 * Keeps a count that may be fractional beside the whole count of the base, and multiplies it
 * without binary rounding errors. The getters take the fraction when it is not 0 and fall back to
 * Count otherwise. GetCeilCount sends that value through CeilTimes, which prints it as decimal
 * text, turns the text into an integer mantissa and a scale, and rounds up in 128-bit integers.
 */
#include "Static/Items/ItemFCount.h"

#include "engine/json/RecordCodec.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

__extension__ typedef __int128 Wide;

// Enough digits for any count the server writes, few enough that binary
// noise (0.1 read as 0.1000000000000000055...) is rounded away.
constexpr int SignificantDigits = 15;
// Beyond this many places a positive product rounds up to 1 and anything else to 0.
constexpr int MaxScale = 36;
// A 15-digit mantissa times a 32-bit factor times 10^12 still fits the wide type;
// anything larger is far outside the 32-bit result anyway.
constexpr int MaxWholeExponent = 12;

struct Decimal {
    Wide Mantissa = 0;
    int Scale = 0; // value = Mantissa / 10^Scale
};

Wide PowerOfTen(int exponent)
{
    Wide power = 1;
    for (int i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

// "%.15g" text to mantissa and scale; the text is finite.
Decimal ToDecimal(double value)
{
    char text[40];
    std::snprintf(text, sizeof(text), "%.*g", SignificantDigits, value);
    Decimal decimal;
    bool negative = false;
    bool afterPoint = false;
    const char* c = text;
    for (; *c != '\0' && *c != 'e'; ++c) {
        if (*c == '-') {
            negative = true;
        } else if (*c == '.' || *c == ',') {
            // A comma counts as the point too, since snprintf follows the C locale in force.
            afterPoint = true;
        } else {
            decimal.Mantissa = decimal.Mantissa * 10 + (*c - '0');
            decimal.Scale += afterPoint ? 1 : 0;
        }
    }
    if (*c == 'e') {
        // An exponent moves the point: "1.5e+20" has one place, so the scale is 1 - 20 = -19, and
        // "1e-05" gives 5.
        decimal.Scale -= std::atoi(c + 1);
    }
    if (negative) {
        decimal.Mantissa = -decimal.Mantissa;
    }
    return decimal;
}

const Wide MaxWhole = static_cast<Wide>(std::numeric_limits<long long>::max());

int Clamp(Wide value)
{
    if (value > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (value < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

// For 0.15 x 10 the mantissa is 15 and the scale 2, so 150 / 100 leaves 1 with a remainder and the
// result is 2.
int CeilTimes(double value, int n)
{
    if (!std::isfinite(value)) {
        return Clamp(value > 0 ? MaxWhole : -MaxWhole);
    }
    Decimal decimal = ToDecimal(value);
    Wide product = decimal.Mantissa * n;
    // Zero leaves here, so the branches below can tell the result from the sign of the product
    // alone.
    if (product == 0) {
        return 0;
    }
    if (decimal.Scale <= 0) {
        return Clamp(-decimal.Scale > MaxWholeExponent ? (product > 0 ? MaxWhole : -MaxWhole)
                                                       : product * PowerOfTen(-decimal.Scale));
    }
    if (decimal.Scale > MaxScale) {
        return product > 0 ? 1 : 0;
    }
    Wide divisor = PowerOfTen(decimal.Scale);
    Wide quotient = product / divisor;
    // Integer division cuts toward zero, which already rounds a negative product up: -150 / 100
    // stays -1.
    if (product % divisor != 0 && product > 0) {
        ++quotient;
    }
    return Clamp(quotient);
}

int WholePart(double value)
{
    double whole = std::trunc(value);
    // Casting a double outside the range of int is undefined, so the limits are tested first.
    // Written negated, the test also catches NaN, which becomes the upper limit.
    if (!(whole < 2147483648.0)) {
        return std::numeric_limits<int>::max();
    }
    if (!(whole >= -2147483648.0)) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(whole);
}

} // namespace

ItemFCount::ItemFCount(const std::shared_ptr<Item>& item, double count)
    : ItemCount(item, WholePart(count)), _fractionalCount(count)
{
}

double ItemFCount::FCount() const
{
    return _fractionalCount != 0 ? _fractionalCount : static_cast<double>(Count);
}

int ItemFCount::GetCount() const
{
    return _fractionalCount == 0 ? Count : WholePart(_fractionalCount);
}

void ItemFCount::SetCount(int value)
{
    // Both are written, because an old fraction left in place would hide the new Count from the
    // getters.
    _fractionalCount = value;
    Count = value;
}

int ItemFCount::GetCeilCount(int n) const
{
    return CeilTimes(FCount(), n);
}

template <>
struct engine::json::Mapping<ItemFCount> {
    static constexpr auto Fields = std::tuple_cat(Mapping<ItemCount>::Fields,
        std::make_tuple(Field("fcnt", &ItemFCount::_fractionalCount)));
};

template struct engine::json::RecordCodec<ItemFCount>;
