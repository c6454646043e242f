/*
 * Checks the Utils helpers that need no scene: hashing and text encoding, versions, time spans,
 * and list, map and pointer shortcuts. Many tests run a table of inputs against expected results
 * and then try input that must be refused. Bad format and overflow are kept apart by exception
 * type, except in ConvertVersion, which logs and returns a number. CheckValidVersion depends on
 * Game::AppVersion and on what earlier calls accepted, so the order of its calls matters.
 */
#include "Game.h"
#include "Utils/Utils.h"

#include "game/GameLoopFixture.h"

#include "engine/json/OrderedMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;

TEST(UtilsHashTest, IsTheLowercaseMd5OfTheUtf8Bytes)
{
    EXPECT_EQ(Utils::Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Utils::Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The hash is taken over the encoded bytes: these six letters are twelve bytes in UTF-8.
    EXPECT_EQ(Utils::Hash("привет"), "608333adc72f545078ede3aad71bfe74");
}

TEST(UtilsEscapeTest, KeepsOnlyUnreservedCharacters)
{
    // Escaping works byte by byte with uppercase hex digits, so "é", two bytes in UTF-8, becomes
    // two escapes.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"a b&c", "a%20b%26c"},
        {"it's (ok)!", "it%27s%20%28ok%29%21"},
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"*", "%2A"},
        {"/?=+%", "%2F%3F%3D%2B%25"},
        {"é", "%C3%A9"},
    };
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(Utils::Escape(text), escaped) << text;
    }
    // Ties the public list of characters to what Escape really does: a character listed there has
    // to come out as a percent escape.
    for (char c : Utils::CharsToEscape) {
        EXPECT_EQ(Utils::Escape(std::string(1, c)).front(), '%') << c;
    }
}

TEST(UtilsGetUrlTest, EscapesValuesButNotNamesInTheGivenOrder)
{
    EXPECT_EQ(Utils::GetURL("http://host/a.php", std::vector<std::pair<std::string, std::string>>{{"q", "a b"}}),
        "http://host/a.php?q=a%20b");
    // The ordered map keeps "z" ahead of "a[]"; a sorted map would swap them. The brackets in the
    // name stay as they are, while the & in the value has to be escaped or it would start another
    // parameter.
    engine::json::OrderedMap<std::string, std::string> parameters{{"z", "1"}, {"a[]", "x&y"}};
    EXPECT_EQ(Utils::GetURL("u", parameters), "u?z=1&a[]=x%26y");
    // The question mark is added even when there are no parameters.
    EXPECT_EQ(Utils::GetURL("u", std::map<std::string, std::string>{}), "u?");
}

TEST(UtilsBase64Test, EncodesAndDecodesTheStandardVectors)
{
    // Three bytes make four characters; one byte left over is padded with two equals signs, two
    // bytes with one. The row of raw bytes gives its length because it holds a zero byte, at which
    // a plain literal would end.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xff\xfe\x00\x80", 4), "//4AgA=="},
        {"привет", "0L/RgNC40LLQtdGC"},
    };
    for (const auto& [text, base64] : cases) {
        EXPECT_EQ(Utils::Base64Encode(text), base64) << text;
        EXPECT_EQ(Utils::Base64Decode(base64), text) << base64;
    }
}

TEST(UtilsBase64Test, DecodingSkipsWhiteSpaceAndRefusesMalformedText)
{
    // White space may stand anywhere, even inside a group of four: without it this is "Zm9vYg==".
    EXPECT_EQ(Utils::Base64Decode("Zm9v\r\nYg =="), "foob");
    // These break the groups in different ways: a group cut short, data after the padding, a
    // character outside the alphabet, a lone character (6 bits, too few for a byte), and padding
    // at the front or in the middle.
    for (std::string bad : {"Zg=", "Zg==Zg==", "Z!==", "Z===", "Zm9vY", "=Zm9", "Zg=a"}) {
        EXPECT_THROW(Utils::Base64Decode(bad), std::invalid_argument) << bad;
    }
}

TEST(UtilsVersionTest, GetIntVersionWeighsPartsFromTheRight)
{
    // The last part counts as it is and each step to the left weighs 1000 times more: "1.2.3" is
    // 1000000 + 2000 + 3. The last row gives exactly the largest int.
    const std::vector<std::pair<std::string, int>> cases{
        {"1.2.3", 1002003}, {"2.10", 2010}, {"3", 3}, {"1.10.0", 1010000}, {"0.0.1", 1}, {"2.147.483.647", 2147483647}};
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(Utils::GetIntVersion(text), value) << text;
    }
    // Parts have to be plain digits: a letter, a blank or an empty part between or after dots is
    // refused.
    for (std::string bad : {"1.x", "", "1..2", "1.2.", " 1", "1.2b"}) {
        EXPECT_THROW(Utils::GetIntVersion(bad), std::invalid_argument) << bad;
    }
    EXPECT_THROW(Utils::GetIntVersion("3.0.0.0"), std::out_of_range);
    EXPECT_THROW(Utils::GetIntVersion("1.99999999999"), std::out_of_range);
    EXPECT_THROW(Utils::GetIntVersion("1.0.0.0.0.0.0.0.0"), std::out_of_range);
}

TEST(UtilsVersionTest, CompareVersionsGoesPartByPartWhereGetIntVersionMisjudgesDifferentLengths)
{
    // The weighted sum puts 2.10 (2010) below 1.9.5 (1009005).
    EXPECT_LT(Utils::GetIntVersion("2.10"), Utils::GetIntVersion("1.9.5"));

    struct Case {
        std::string Left;
        std::string Right;
        int Sign;
    };
    const std::vector<Case> cases{
        {"2.10", "1.9.5", 1},
        {"1.9.5", "2.10", -1},
        {"1.10.0", "1.9.9", 1},
        {"1.2", "1.2.0", 0},
        {"1.2.3", "1.2.4", -1},
        {"1.2.3.4", "2.0", -1},
        {"0.9", "0.10", -1},
        {"5", "5", 0},
        {"1.0.0.1", "1", 1},
    };
    for (const auto& c : cases) {
        int result = Utils::CompareVersions(c.Left, c.Right);
        // Reduces the result to -1, 0 or 1, as callers may rely on its sign but not on its size.
        EXPECT_EQ((result > 0) - (result < 0), c.Sign) << c.Left << " vs " << c.Right;
    }
    EXPECT_THROW(Utils::CompareVersions("1.a", "1.0"), std::invalid_argument);
    EXPECT_THROW(Utils::CompareVersions("1.0", "1.0.99999999999"), std::out_of_range);
}

TEST(UtilsVersionTest, ConvertVersionTakesMajorMinorPatchAndLogsWhatItCannotRead)
{
    // Here the first part weighs a million however many parts follow, so "7" is 7000000, where
    // GetIntVersion would give 7. Good input logs nothing.
    const std::vector<std::pair<std::string, int>> cases{
        {"1.2.3", 1002003}, {"1.2", 1002000}, {"7", 7000000}, {"0.0.0", 0}};
    for (const auto& [text, value] : cases) {
        LogRecord log;
        EXPECT_EQ(Utils::ConvertVersion(text), value) << text;
        EXPECT_TRUE(log.Lines().empty()) << text;
    }

    LogRecord log;
    // With four parts the weights move up by a factor of 1000 and the fourth part isn't added:
    // 1000000000 + 2000000 + 3000.
    EXPECT_EQ(Utils::ConvertVersion("1.2.3.4"), 1002003000);
    EXPECT_EQ(Utils::ConvertVersion(std::nullopt), 0);
    // Reading stops at the bad part and keeps what came before it, here 1 times 1000000; the 3
    // isn't counted.
    EXPECT_EQ(Utils::ConvertVersion("1.x.3"), 1000000);
    // 9 times 1000000000 doesn't fit an int, so the result is 0. This input logs twice, a warning
    // for its length and an error for the overflow, which makes two warnings and three errors in
    // total.
    EXPECT_EQ(Utils::ConvertVersion("9.0.0.0"), 0);
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
        (std::vector<std::string>{"[Utlis] Version Format Too Long", "[Utlis] Version Format Too Long"}));
    auto errors = log.Texts(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "[Utlis] Version Error Is Null");
    // Just the fixed beginning is compared, since the rest of the message depends on the failure.
    EXPECT_EQ(errors[1].rfind("[Utlis] Version Error Format: ", 0), 0u) << errors[1];
    EXPECT_EQ(errors[2].rfind("[Utlis] Version Error Format: ", 0), 0u) << errors[2];
}

TEST(UtilsVersionTest, CheckValidVersionRefusesOnlyVersionsNewerThanTheAppAndRemembersTheLastAccepted)
{
    // The app version is shared by the whole program, so it is saved here and put back at the end.
    const std::string appVersion = Game::AppVersion;
    Game::AppVersion = "2.10.0";
    struct Case {
        const char* Required;
        bool Valid;
    };
    // The order of the rows matters for the checks after the loop: "2.9.9" has to be the last one
    // accepted.
    for (const auto& c : std::initializer_list<Case>{
             {"1.9.5", true}, {"2.10", true}, {"2.9.9", true}, {"2.10.1", false}, {"2.11", false}, {"10.0", false}}) {
        EXPECT_EQ(Utils::CheckValidVersion(c.Required), c.Valid) << c.Required;
    }
    // Both versions are now newer than the app. "2.9.9" passes because it was the last one
    // accepted, while "1.9.5", accepted earlier, has been replaced as the remembered version and
    // is refused.
    Game::AppVersion = "0.1";
    EXPECT_TRUE(Utils::CheckValidVersion("2.9.9"));
    EXPECT_FALSE(Utils::CheckValidVersion("1.9.5"));
    Game::AppVersion = appVersion;
}

TEST(UtilsTimeTest, ConvertsBetweenDatesAndWholeSecondsFromTheEpoch)
{
    using std::chrono::sys_days;
    auto dayTwo = Utils::DateTime(sys_days(std::chrono::year(1970) / 1 / 2));
    EXPECT_EQ(Utils::ConvertToTimeStamp(dayTwo), 86400);
    // The span is more than one second and less than two, so one whole second remains.
    EXPECT_EQ(Utils::ConvertToTimeStamp(Utils::DateTime(Utils::TimeSpan(15'000'000))), 1);
    // The fraction is cut toward zero, also before the epoch.
    EXPECT_EQ(Utils::ConvertToTimeStamp(Utils::DateTime(Utils::TimeSpan(-15'000'000))), -1);

    EXPECT_EQ(Utils::ConvertToDateTime(0).time_since_epoch().count(), 0);
    EXPECT_EQ(Utils::ConvertToDateTime(86400), dayTwo);
    // The upper limit is inclusive: this second survives the way there and back, and the next one
    // is refused.
    EXPECT_EQ(Utils::ConvertToTimeStamp(Utils::ConvertToDateTime(253'402'300'799)), 253'402'300'799);
    EXPECT_THROW(Utils::ConvertToDateTime(253'402'300'800), std::out_of_range);
    // The range has to be checked before seconds are scaled to the finer ticks, as that
    // multiplication would overflow here.
    EXPECT_THROW(Utils::ConvertToDateTime(std::numeric_limits<std::int64_t>::min()), std::out_of_range);
}

TEST(UtilsTimeTest, MultipliesAndDividesSpansByTicks)
{
    using TimeSpan = Utils::TimeSpan;
    EXPECT_DOUBLE_EQ(Utils::Divide(3s, 2s), 1.5);
    EXPECT_EQ(Utils::Multiply(TimeSpan(2s), 3), TimeSpan(6s));
    // Halves go to the even neighbour: 2.5 becomes 2, 1.5 becomes 2 and -2.5 becomes -2.
    EXPECT_EQ(Utils::Multiply(TimeSpan(5), 0.5), TimeSpan(2));
    EXPECT_EQ(Utils::Multiply(TimeSpan(3), 0.5), TimeSpan(2));
    EXPECT_EQ(Utils::Multiply(TimeSpan(-5), 0.5), TimeSpan(-2));
    EXPECT_EQ(Utils::Multiply(TimeSpan(10s), 1.5), TimeSpan(15s));

    EXPECT_THROW(Utils::Multiply(TimeSpan::max(), 2), std::overflow_error);
    // NaN has no size to compare with a limit, so it is an invalid argument, whereas infinity
    // counts as an overflow.
    EXPECT_THROW(Utils::Multiply(TimeSpan(1s), std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
    EXPECT_THROW(Utils::Multiply(TimeSpan(1s), 1e300), std::overflow_error);
    EXPECT_THROW(Utils::Multiply(TimeSpan(1s), -std::numeric_limits<double>::infinity()), std::overflow_error);
    // Even a factor of one overflows: the largest 64-bit tick count has no exact double and rounds
    // up to 2 to the 63rd power, one past the range.
    EXPECT_THROW(Utils::Multiply(TimeSpan::max(), 1.0), std::overflow_error);
}

TEST(UtilsTimeTest, PercentConversions)
{
    EXPECT_FLOAT_EQ(Utils::Percent(50), 0.5f);
    EXPECT_FLOAT_EQ(Utils::Percent(12.5f), 0.125f);
    EXPECT_FLOAT_EQ(Utils::ToPercent(0.25f), 25.0f);
    // Values above one aren't capped at 100.
    EXPECT_FLOAT_EQ(Utils::ToPercent(2), 200.0f);
}

TEST(UtilsLanguageTest, To2LetterIsoCodeFollowsTheSystemLanguageTable)
{
    // A number without a code of its own falls back to "EN", as 40, 42 and -1 show.
    const std::vector<std::pair<int, std::string>> cases{
        {30, "RU"}, {0, "AF"}, {3, "BY"}, {10, "EN"}, {17, "IW"}, {20, "IN"}, {31, "SH"}, {39, "VI"}, {40, "EN"}, {42, "EN"}, {-1, "EN"}};
    for (const auto& [language, code] : cases) {
        EXPECT_EQ(Utils::To2LetterISOCode(language), code) << language;
    }
}

TEST(UtilsListTest, AddOnceCloneAndIndexOf)
{
    std::vector<int> list{1, 2};
    Utils::AddOnce(list, 2);
    Utils::AddOnce(list, 3);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));

    auto copy = Utils::Clone(list);
    copy.push_back(4);
    EXPECT_EQ(list.size(), 3u);

    // Both 2 and 3 match; the index of the first match is returned, and -1 when there is none.
    EXPECT_EQ(Utils::IndexOf(list, [](int x) { return x > 1; }), 1);
    EXPECT_EQ(Utils::IndexOf(list, [](int x) { return x > 9; }), -1);
}

TEST(UtilsListTest, MoveUpAndDownStopAtTheEnds)
{
    std::vector<char> list{'a', 'b', 'c'};
    // The first element can't go up, the last can't go down, and an element not in the list is
    // ignored. Nothing wraps round.
    Utils::MoveUp(list, 'a');
    Utils::MoveDown(list, 'c');
    Utils::MoveUp(list, 'x');
    EXPECT_EQ(list, (std::vector<char>{'a', 'b', 'c'}));

    // One call swaps the element with its neighbour, so it moves by a single place.
    Utils::MoveUp(list, 'c');
    EXPECT_EQ(list, (std::vector<char>{'a', 'c', 'b'}));
    Utils::MoveDown(list, 'a');
    EXPECT_EQ(list, (std::vector<char>{'c', 'a', 'b'}));
}

TEST(UtilsListTest, ShiftAndShiftCycle)
{
    std::vector<std::string> list{"a", "b", "c"};
    // ShiftCycle moves the first element to the end and returns it; Shift, further down, removes
    // it for good. The list left here is the starting point for that later call.
    EXPECT_EQ(Utils::ShiftCycle(list), "a");
    EXPECT_EQ(list, (std::vector<std::string>{"b", "c", "a"}));

    std::vector<std::string> single{"x"};
    EXPECT_EQ(Utils::ShiftCycle(single), "x");
    EXPECT_EQ(single, std::vector<std::string>{"x"});

    EXPECT_EQ(Utils::Shift(list), "b");
    EXPECT_EQ(list, (std::vector<std::string>{"c", "a"}));

    // Both calls must cope with an empty list, which has no first element to return.
    std::vector<std::string> empty;
    EXPECT_EQ(Utils::Shift(empty), "");
    EXPECT_EQ(Utils::ShiftCycle(empty), "");
}

TEST(UtilsListTest, RandomElementAndShuffleKeepTheElements)
{
    std::vector<int> list{1, 2, 3};
    std::set<int> seen;
    // With even draws the chance of missing one of three values in 300 tries is below 10 to the
    // power of -50, so the check on seen won't fail by chance.
    for (int i = 0; i < 300; ++i) {
        int element = Utils::RandomElement(list);
        EXPECT_TRUE(element >= 1 && element <= 3);
        seen.insert(element);
    }
    EXPECT_EQ(seen.size(), 3u);

    // A set has no access by index, so this covers picking by walking the sequence.
    const std::set<int> sequence{7, 8};
    int fromSet = Utils::RandomElement(sequence);
    EXPECT_TRUE(fromSet == 7 || fromSet == 8);

    // With true the chosen element is also taken out of the list. The values are distinct, so its
    // count must then be zero.
    int removed = Utils::RandomElement(list, true);
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(std::count(list.begin(), list.end(), removed), 0);

    // With nothing to choose from the result is the element type's zero value, also when removal
    // is asked for.
    std::vector<int> none;
    EXPECT_EQ(Utils::RandomElement(none, true), 0);
    EXPECT_EQ(Utils::RandomElement(std::set<int>{}), 0);

    std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
    Utils::Shuffle(many);
    // Shuffling may by chance give the old order, so the test checks that no element was lost or
    // doubled, not that the order changed.
    std::sort(many.begin(), many.end());
    EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    std::vector<int> one{5};
    Utils::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{5});
}

TEST(UtilsListTest, EmptinessOfSequencesThatMayBeAbsent)
{
    // An absent optional, a null pointer and an existing but empty list count alike as empty.
    std::optional<std::vector<int>> absent;
    std::optional<std::vector<int>> emptyList = std::vector<int>{};
    std::optional<std::vector<int>> full = std::vector<int>{1};
    const std::vector<int>* none = nullptr;
    EXPECT_TRUE(Utils::IsNullOrEmpty(absent));
    EXPECT_TRUE(Utils::IsNullOrEmpty(emptyList));
    EXPECT_FALSE(Utils::IsNullOrEmpty(full));
    EXPECT_TRUE(Utils::IsNullOrEmpty(none));
    EXPECT_TRUE(Utils::Empty(std::vector<int>{}));
    EXPECT_FALSE(Utils::Empty(*full));
}

TEST(UtilsListTest, ForEachJoinAndHashSet)
{
    std::vector<std::string> seen;
    // The callback may take the element with its index, counted from zero, or the element alone as
    // below.
    Utils::ForEach(std::vector<std::string>{"a", "b"}, [&](const std::string& element, int index) {
        seen.push_back(element + std::to_string(index));
    });
    Utils::ForEach(std::vector<std::string>{"c"}, [&](const std::string& element) { seen.push_back(element); });
    EXPECT_EQ(seen, (std::vector<std::string>{"a0", "b1", "c"}));

    EXPECT_EQ(Utils::Join(std::vector<int>{1, 2, 3}, ", "), "1, 2, 3");
    // Floats are written in short form: std::to_string would give 1.500000.
    EXPECT_EQ(Utils::Join(std::vector<float>{1.5f}, ";"), "1.5");
    EXPECT_EQ(Utils::Join(std::vector<std::string>{}, ","), "");
    // The last argument turns an element into text, here a row of as many stars as its value.
    EXPECT_EQ(Utils::Join(std::vector<int>{1, 2}, "-", [](int x) { return std::string(static_cast<std::size_t>(x), '*'); }), "*-**");

    // Texts that compare equal must have the same hash, or the set would look in different buckets
    // and keep both. Lowering the case before hashing ensures that for "A" and "a".
    struct NoCaseHash {
        std::size_t operator()(const std::string& text) const
        {
            std::string lower = text;
            // Taking unsigned char matters: std::tolower is undefined for the negative values a
            // plain char may hold.
            std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
            return std::hash<std::string>{}(lower);
        }
    };
    struct NoCaseEqual {
        bool operator()(const std::string& a, const std::string& b) const { return NoCaseHash{}(a) == NoCaseHash{}(b); }
    };
    auto set = Utils::ToHashSet(std::vector<std::string>{"A", "a", "b"}, NoCaseHash{}, NoCaseEqual{});
    EXPECT_EQ(set.size(), 2u);
    EXPECT_EQ(Utils::ToHashSet(std::vector<int>{1, 1, 2}).size(), 2u);
}

TEST(UtilsMapTest, FirstOrDefaultValueFollowsTheMapsOrderAndGetValueFallsBack)
{
    engine::json::OrderedMap<std::string, int> map{{"z", 1}, {"a", 2}, {"m", 3}};
    // Both "a" and "m" match, and the value of the first in the map's order is returned; without a
    // match the result is the value type's zero.
    EXPECT_EQ(Utils::FirstOrDefaultValue(map, [](const auto& entry) { return entry.second > 1; }), 2);
    EXPECT_EQ(Utils::FirstOrDefaultValue(map, [](const auto& entry) { return entry.second > 5; }), 0);
    EXPECT_EQ(Utils::GetValue(map, std::string("m"), -1), 3);
    // The caller's own fallback is returned for a missing key, which -1 tells apart from a stored
    // zero.
    EXPECT_EQ(Utils::GetValue(map, std::string("q"), -1), -1);
}

TEST(UtilsObjectTest, SafeNotNullAndIsNull)
{
    auto object = std::make_shared<int>(4);
    std::shared_ptr<int> none;
    // The function gets the object itself, and its result is passed on.
    EXPECT_EQ(Utils::Safe(*object, [](int value) { return value * 2; }), 8);
    // These two ask whether the pointer is set and don't look at the number behind it.
    EXPECT_TRUE(Utils::NotNull(object));
    EXPECT_FALSE(Utils::NotNull(none));
    EXPECT_TRUE(Utils::IsNull(none));
}

} // namespace
