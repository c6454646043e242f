/*
 * Holds the engine-light helpers: text encodings, version numbers, time arithmetic and language
 * codes. Versions are split at dots and read part by part; they are then either packed into one
 * int with base-1000 weights or compared part by part. The version check uses the comparison
 * first, falls back to packing when a part cannot be read, and remembers the last accepted text.
 * Malformed or out-of-range input mostly throws standard exceptions, while ConvertVersion logs and
 * returns what it has.
 */
#include "Utils/Utils.h"

#include "Game.h"

#include "engine/core/Log.h"
#include "engine/io/Crypt.h"
#include "engine/core/Random.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>

namespace {

// The last version text CheckValidVersion accepted.
std::optional<std::string> validedVersion;

constexpr std::string_view Base64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Seconds from the epoch to 0001-01-01 and to 9999-12-31 23:59:59, the range of a date.
constexpr std::int64_t FirstDateSeconds = -62'135'596'800;
constexpr std::int64_t LastDateSeconds = 253'402'300'799;

// A weight of 1000^6 already exceeds every 32-bit version, so larger exponents stop there.
constexpr int HighestVersionExponent = 6;

// The characters Escape leaves as they are. Explicit ASCII ranges keep the answer independent of
// the locale.
bool IsUnreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
        || c == '_' || c == '~';
}

// Returns at least one part, and empty ones are kept: "1..2" gives an empty middle part, which
// ReadVersionPart rejects.
std::vector<std::string_view> SplitVersion(std::string_view text)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        auto dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) {
            return parts;
        }
        start = dot + 1;
    }
}

int ReadVersionPart(std::string_view part)
{
    int value = 0;
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (error == std::errc::result_out_of_range) {
        throw std::out_of_range("Version part \"" + std::string(part) + "\" is too large");
    }
    // The whole part must be consumed, so "1a", " 1" and an empty part throw. A leading minus sign
    // is accepted.
    if (error != std::errc() || end != part.data() + part.size()) {
        throw std::invalid_argument("Version part \"" + std::string(part) + "\" is not a decimal integer");
    }
    return value;
}

std::int64_t VersionWeight(int exponent)
{
    std::int64_t weight = 1;
    for (int i = 0; i < std::min(exponent, HighestVersionExponent); ++i) {
        weight *= 1000;
    }
    return weight;
}

// Adds part × 1000^exponent to sum; throws std::out_of_range when it leaves 32 bits.
int AddVersionPart(int sum, int part, int exponent)
{
    std::int64_t total = sum + static_cast<std::int64_t>(part) * VersionWeight(exponent);
    if (total < std::numeric_limits<int>::min() || total > std::numeric_limits<int>::max()) {
        throw std::out_of_range("Version does not fit in 32 bits");
    }
    return static_cast<int>(total);
}

// Gives the 6-bit value of a character, or -1 for one outside the alphabet, which includes '='.
int Base64Value(char c)
{
    auto place = Base64Alphabet.find(c);
    return place == std::string_view::npos ? -1 : static_cast<int>(place);
}

bool IsBase64Space(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

[[noreturn]] void ThrowNotBase64()
{
    throw std::invalid_argument("The input is not a valid Base-64 string");
}

// The Base64 characters without white space; padding only at the end, at most two.
std::string CompactBase64(std::string_view base64)
{
    std::string compact;
    compact.reserve(base64.size());
    for (char c : base64) {
        if (!IsBase64Space(c)) {
            compact += c;
        }
    }
    // For text that is empty or all '=', the search returns npos and adding 1 wraps to 0. So
    // "====" counts as four padding characters and is refused, empty text passes, and "QQ=="
    // counts two.
    auto padding = compact.size() - std::min(compact.size(), compact.find_last_not_of('=') + 1);
    if (compact.size() % 4 != 0 || padding > 2) {
        ThrowNotBase64();
    }
    return compact;
}

} // namespace

std::string Utils::Hash(std::string_view text)
{
    return engine::Md5Hex(text);
}

std::string Utils::Escape(std::string_view text)
{
    static constexpr std::string_view HexDigits = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        // Without the unsigned cast, bytes above 127 could be negative and give a wrong index into
        // HexDigits. A space becomes %20, and multi-byte UTF-8 characters are escaped byte by
        // byte.
        auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(byte)) {
            escaped += c;
        } else {
            escaped += '%';
            escaped += HexDigits[byte >> 4];
            escaped += HexDigits[byte & 0x0F];
        }
    }
    return escaped;
}

std::string Utils::Base64Encode(std::string_view text)
{
    std::string encoded;
    encoded.reserve((text.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < text.size(); i += 3) {
        std::uint32_t block = static_cast<unsigned char>(text[i]) << 16;
        std::size_t count = std::min<std::size_t>(3, text.size() - i);
        if (count > 1) {
            block |= static_cast<unsigned char>(text[i + 1]) << 8;
        }
        if (count > 2) {
            block |= static_cast<unsigned char>(text[i + 2]);
        }
        for (std::size_t j = 0; j < 4; ++j) {
            // A block of `count` bytes needs count + 1 digits, and the rest is padding. The single
            // byte "A" (0x41) fills the top of the block, giving the digits 16 and 16, hence
            // "QQ==".
            encoded += j <= count ? Base64Alphabet[(block >> (18 - 6 * j)) & 0x3F] : '=';
        }
    }
    return encoded;
}

std::string Utils::Base64Decode(std::string_view base64)
{
    std::string compact = CompactBase64(base64);
    std::string decoded;
    decoded.reserve(compact.size() / 4 * 3);
    for (std::size_t i = 0; i < compact.size(); i += 4) {
        std::uint32_t block = 0;
        int digits = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            char c = compact[i + j];
            int value = c == '=' ? 0 : Base64Value(c);
            // `digits` falls behind j once a '=' has been seen, so a later digit in the same
            // block, as in "Q=Q=", is refused.
            if (value < 0 || (c != '=' && digits != static_cast<int>(j))) {
                ThrowNotBase64();
            }
            digits += c == '=' ? 0 : 1;
            block = (block << 6) | static_cast<std::uint32_t>(value);
        }
        // Padding is legal only in the last block; CompactBase64 has counted just the trailing
        // run.
        if (digits < 4 && i + 4 != compact.size()) {
            ThrowNotBase64();
        }
        // Undoes the encoder's count: n digits carry n - 1 bytes, so "QQ==" gives one. Leftover
        // low bits are dropped.
        for (int j = 0; j < digits - 1; ++j) {
            decoded += static_cast<char>((block >> (16 - 8 * j)) & 0xFF);
        }
    }
    return decoded;
}

// Weights grow from the right, so the last part counts 1: "1.2.3" gives 1002003 but "1.2" gives
// 1002. Bad parts throw.
int Utils::GetIntVersion(std::string_view text)
{
    auto parts = SplitVersion(text);
    int sum = 0;
    int exponent = 0;
    for (auto part = parts.rbegin(); part != parts.rend(); ++part, ++exponent) {
        sum = AddVersionPart(sum, ReadVersionPart(*part), exponent);
    }
    return sum;
}

int Utils::ConvertVersion(std::optional<std::string_view> text)
{
    if (!text) {
        engine::Log::Write(engine::LogLevel::Error, "[Utlis] Version Error Is Null");
        return 0;
    }
    auto parts = SplitVersion(*text);
    int count = static_cast<int>(parts.size());
    if (count >= 4) {
        engine::Log::Write(engine::LogLevel::Warning, "[Utlis] Version Format Too Long");
    }
    int highest = std::max(count, 3) - 1;
    int sum = 0;
    for (int i = 0; i < std::min(count, 3); ++i) {
        try {
            sum = AddVersionPart(sum, ReadVersionPart(parts[static_cast<std::size_t>(i)]), highest - i);
        } catch (const std::exception& error) {
            engine::Log::Write(engine::LogLevel::Error, std::string("[Utlis] Version Error Format: ") + error.what());
            // Keeps the parts read so far: "1.x.3" gives 1000000.
            return sum;
        }
    }
    return sum;
}

int Utils::CompareVersions(std::string_view left, std::string_view right)
{
    auto leftParts = SplitVersion(left);
    auto rightParts = SplitVersion(right);
    for (std::size_t i = 0; i < std::max(leftParts.size(), rightParts.size()); ++i) {
        // Missing parts count as 0, so "1.2" equals "1.2.0". Comparison is numeric, which puts
        // "1.10" above "1.9". Parts after the first difference are not read, so an error there
        // goes unnoticed.
        int a = i < leftParts.size() ? ReadVersionPart(leftParts[i]) : 0;
        int b = i < rightParts.size() ? ReadVersionPart(rightParts[i]) : 0;
        if (a != b) {
            return a < b ? -1 : 1;
        }
    }
    return 0;
}

// True when the application's version is at least the given one.
bool Utils::CheckValidVersion(std::string_view version)
{
    // Only acceptances are remembered; a refused version is compared again on each call.
    if (validedVersion == version) {
        return true;
    }
    bool older = false;
    try {
        older = CompareVersions(Game::AppVersion, version) < 0;
    } catch (const std::exception&) {
        // ConvertVersion does not throw on unreadable parts, so a malformed text still gets an
        // answer, with the errors logged.
        older = ConvertVersion(Game::AppVersion) < ConvertVersion(version);
    }
    if (older) {
        return false;
    }
    validedVersion = std::string(version);
    return true;
}

std::int64_t Utils::ConvertToTimeStamp(DateTime dateTime)
{
    // The cast drops fractions towards zero, so half a second before the epoch gives 0.
    return std::chrono::duration_cast<std::chrono::seconds>(dateTime.time_since_epoch()).count();
}

Utils::DateTime Utils::ConvertToDateTime(std::int64_t seconds)
{
    if (seconds < FirstDateSeconds || seconds > LastDateSeconds) {
        throw std::out_of_range("Time stamp " + std::to_string(seconds) + " is outside the range of dates");
    }
    return DateTime(std::chrono::seconds(seconds));
}

double Utils::Divide(TimeSpan t1, TimeSpan t2)
{
    // Done in floating point, so a zero t2 gives an infinity or NaN and not a trap.
    return static_cast<double>(t1.count()) / static_cast<double>(t2.count());
}

Utils::TimeSpan Utils::Multiply(TimeSpan span, int number)
{
    std::int64_t ticks = 0;
    if (__builtin_mul_overflow(span.count(), static_cast<std::int64_t>(number), &ticks)) {
        throw std::overflow_error("TimeSpan overflowed because the duration is too long");
    }
    return TimeSpan(ticks);
}

Utils::TimeSpan Utils::Multiply(TimeSpan span, double factor)
{
    if (std::isnan(factor)) {
        throw std::invalid_argument("The factor of a TimeSpan must be a number");
    }
    // 2^63: the first double that no 64-bit tick count reaches.
    constexpr double TickLimit = 9'223'372'036'854'775'808.0;
    // Under default rounding, ties go to even: 5 ticks times 0.5 gives 2.
    double ticks = std::nearbyint(static_cast<double>(span.count()) * factor);
    // Written as a negated range test so that NaN, such as zero ticks times infinity, also throws.
    // Converting an out-of-range double to an integer would be undefined.
    if (!(ticks >= -TickLimit && ticks < TickLimit)) {
        throw std::overflow_error("TimeSpan overflowed because the duration is too long");
    }
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

std::string Utils::To2LetterISOCode(int systemLanguage)
{
    // The position in the array is the language number, so the order must not change: 10 gives
    // "EN". Numbers outside the table also give "EN".
    static constexpr std::array<std::string_view, 40> Codes{"AF", "AR", "EU", "BY", "BG", "CA", "ZH", "CS", "DA",
        "NL", "EN", "ET", "FO", "FI", "FR", "DE", "EL", "IW", "HU", "IS", "IN", "IT", "JA", "KO", "LV", "LT", "NO",
        "PL", "PT", "RO", "RU", "SH", "SK", "SL", "ES", "SV", "TH", "TR", "UK", "VI"};
    if (systemLanguage < 0 || systemLanguage >= static_cast<int>(Codes.size())) {
        return "EN";
    }
    return std::string(Codes[static_cast<std::size_t>(systemLanguage)]);
}

int Utils::RandomIndex(int count)
{
    return engine::Random::Index(count);
}
