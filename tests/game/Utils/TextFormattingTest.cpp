#include "Utils/TextFormatting.h"

#include "Localization/GameLocalization.h"
#include "Localization/GameTextIcons.h"
#include "game/Localization/FakeLocalizationServices.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

class TextFormattingTest : public ::testing::Test {
protected:
    TextFormattingTest()
    {
        GameLocalization::Texts texts{{"d", "@1d"}, {"h", "@1h"}, {"m", "@1m"}, {"s", "@1s"}, {"day_one", "den"},
            {"day_four", "dnya"}, {"day_many", "dney"}, {"apple_one", "apple"}, {"apple_four", "apples2"},
            {"apple_many", "apples5"}, {"price", "Cost: @1"}};
        _localization.Load(&texts);
        UseLocalization(_localization);
    }
    ~TextFormattingTest() override
    {
        TextFormatting::SetLocalizer({});
        GameLocalization::Locale = "en";
    }

    static void UseLocalization(const GameLocalization& localization)
    {
        TextFormatting::SetLocalizer([&localization](std::string_view key, const std::vector<std::string>& parameters) {
            return localization.Localize(key, parameters);
        });
    }

    FakeLocalizationServices _services;
    GameLocalization _localization{_services};
};

TEST_F(TextFormattingTest, NumericTime)
{
    struct Case {
        std::int64_t Seconds;
        bool NeedHours, NeedSeconds;
        const char* Expected;
    };
    const Case cases[] = {
        {3725, false, true, "01:02:05"},
        {3725, true, true, "01:02:05"},
        {125, false, true, "02:05"},
        {125, true, true, "00:02:05"},
        {30, false, false, "01"},
        {30, true, false, "00:01"},
        {0, false, false, "00"},
        {7, false, true, "00:07"},
        {360000 + 65, false, false, "100:01"},
        {2147483647, true, true, "∞"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextFormatting::GetNumericTime(c.Seconds, c.NeedHours, c.NeedSeconds), c.Expected) << c.Seconds;
    }
}

TEST_F(TextFormattingTest, NumericTimeGrouped)
{
    struct Case {
        std::int64_t Seconds;
        int Groups;
        const char* Expected;
    };
    const Case cases[] = {
        {125, 2, "02:05"},
        {3725, 2, "01:02"},
        {3725, 3, "01:02:05"},
        {59, 1, "59"},
        {3600, 1, "01"},
        {0, 2, "00:00"},
        {2147483647, 1, "∞"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextFormatting::GetNumericTimeGrouped(c.Seconds, c.Groups), c.Expected) << c.Seconds << "/" << c.Groups;
    }
}

TEST_F(TextFormattingTest, CharNumericTime)
{
    struct Case {
        std::int64_t Seconds;
        bool NeedSeconds;
        int Groups;
        bool NeedZeroSeconds, NeedSecondsIfLessThanHour;
        const char* Expected;
    };
    const Case cases[] = {
        {90061, true, 2, false, false, "1d 1h"},
        {90061, true, -1, false, false, "1d 1h 1m 1s"},
        {90061, false, -1, false, false, "1d 1h 1m"},
        {0, true, -1, false, false, "0s"},
        {0, false, -1, false, false, "0m"},
        {30, false, -1, false, false, "0m"},
        {86400, true, -1, false, false, "1d"},
        {60, true, -1, true, false, "1m 0s"},
        {65, false, -1, false, true, "1m 5s"},
        {60, true, -1, true, true, "1m 0s"},
        {60, false, -1, true, true, "1m"},
        {3605, false, -1, false, true, "1h"},
        {90061, true, 0, false, false, "1s"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextFormatting::GetCharNumericTime(
                      c.Seconds, c.NeedSeconds, c.Groups, c.NeedZeroSeconds, c.NeedSecondsIfLessThanHour),
            c.Expected)
            << c.Seconds << " " << c.NeedSeconds << " " << c.Groups << " " << c.NeedZeroSeconds << " "
            << c.NeedSecondsIfLessThanHour;
    }
}

TEST_F(TextFormattingTest, MissingUnitKeysShowAsTheirMissingMark)
{
    FakeLocalizationServices services;
    GameLocalization empty(services);
    UseLocalization(empty);
    EXPECT_EQ(TextFormatting::GetCharNumericTime(90061, true, 1), "@d");
}

TEST_F(TextFormattingTest, DayWords)
{
    for (int days : {1, 21, 101}) {
        EXPECT_EQ(TextFormatting::GetDaysString(days), "den") << days;
    }
    for (int days : {2, 23, 104}) {
        EXPECT_EQ(TextFormatting::GetDaysString(days), "dnya") << days;
    }
    for (int days : {0, 5, 11, 12, 14, 111}) {
        EXPECT_EQ(TextFormatting::GetDaysString(days), "dney") << days;
    }
    EXPECT_EQ(TextFormatting::GetStringDaysTime(2 * 86400 + 3600), "2 dnya");
}

TEST_F(TextFormattingTest, CountedWords)
{
    struct Case {
        int Count;
        const char* Word;
    };
    const Case cases[] = {{1, "apple"}, {21, "apple"}, {101, "apple"}, {2, "apples2"}, {22, "apples2"}, {4, "apples2"},
        {0, "apples5"}, {5, "apples5"}, {11, "apples5"}, {12, "apples5"}, {14, "apples5"}, {112, "apples5"}};
    for (const auto& c : cases) {
        EXPECT_EQ(TextFormatting::CountText("apple", c.Count), std::to_string(c.Count) + " " + c.Word) << c.Count;
    }
    EXPECT_EQ(TextFormatting::CountText("apple", 3, false), "apples2");
}

TEST_F(TextFormattingTest, WithoutALocalizerKeysStandForThemselves)
{
    TextFormatting::SetLocalizer({});
    EXPECT_EQ(TextFormatting::CountText("apple", 2), "2 apple_four");
    EXPECT_EQ(TextFormatting::GetCharNumericTime(61), "m s");
}

TEST_F(TextFormattingTest, PricesFromValues)
{
    struct Case {
        float Value;
        const char* Currency;
        float Rate;
        bool NeedFract;
        const char* Expected;
    };
    const Case cases[] = {
        {4.99f, "usd", 1.0f, true, "$4.99"},
        {149.0f, "RUB", 1.0f, true, "149pyб"},
        {1299.99f, "EUR", 1.0f, true, "€1300"},
        {199.99f, "USD", 1.0f, true, "$199.99"},
        {123.45f, "USD", 1.0f, true, "$123"},
        {5.0f, "XYZ", 1.0f, true, "5 XYZ"},
        {12.5f, "USD", 1.0f, true, "$12.5"},
        {1.5f, "USD", 1.0f, true, "$1.5"},
        {4.999f, "USD", 1.0f, true, "$4.99"},
        {4.99f, "USD", 1.0f, false, "$4"},
        {0.0f, "USD", 1.0f, false, "$"},
        {0.0f, "USD", 1.0f, true, "$"},
        {2.0f, "USD", 2.5f, true, "$5"},
        {1.5f, "BHD", 1.0f, true, "BD1.5"},
        {7.0f, "ISK", 1.0f, true, "7kr;"},
        {3.0f, "UYU", 1.0f, true, "&#36U3"},
        {99.0f, "PLN", 1.0f, true, "99zł"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextFormatting::GetCurrencyText(c.Value, c.Currency, c.Rate, c.NeedFract), c.Expected)
            << c.Value << " " << c.Currency;
    }
    EXPECT_EQ(TextFormatting::GetCurrencyText(4.99f, "USD", 1.0f, true, false), "4.99");
}

TEST_F(TextFormattingTest, PricesFromNumberTexts)
{
    struct Case {
        const char* Number;
        bool NeedFract;
        int DevideByCount;
        const char* Expected;
    };
    const Case cases[] = {
        {"5", true, 2, "0.05"},
        {"12", true, 2, "0.12"},
        {"1234", true, 2, "12.34"},
        {"", true, 2, ""},
        {"1234.5", true, -1, "1234"},
        {"1235.5", true, -1, "1236"},
        {"1.2.3", true, -1, "1.2.3"},
        {"1299", true, -1, "1299"},
        {"-4.99", false, -1, "-4"},
        {"-0.5", false, -1, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextFormatting::GetCurrencyText(c.Number, "XYZ", 1.0f, c.NeedFract, false, c.DevideByCount), c.Expected)
            << c.Number;
    }
    EXPECT_THROW(TextFormatting::GetCurrencyText("12a4.5", "USD", 1.0f), std::invalid_argument);
    EXPECT_THROW(TextFormatting::GetCurrencyText("abc", "USD", 1.0f, false), std::invalid_argument);
}

TEST_F(TextFormattingTest, CharacterReferences)
{
    struct Case {
        const char* Text;
        const char* Expected;
    };
    const Case cases[] = {
        {"&#36U", "&#36U"},
        {"kr;", "kr;"},
        {"&#8364;5 &#8364;", "€5 €"},
        {"py&#1073;", "pyб"},
        {"&#128512;", "😀"},
        {"&#;", "&#;"},
        {"&#99999999999999999999;", "&#99999999999999999999;"},
        {"&#55296;", "&#55296;"},
        {"&#38;#36;", "&#36;"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextFormatting::AsciiToUnicode(c.Text), c.Expected) << c.Text;
    }
}

TEST_F(TextFormattingTest, AsianPrices)
{
    const auto money = GameTextIcons::MONEY_2;
    const std::string tag(money);
    struct Case {
        const char* Locale;
        bool HasSprite;
        bool NeedTextSprite;
        std::string Expected;
    };
    const Case cases[] = {
        {"zh", true, true, "5个 " + tag + " "},
        {"zh", true, false, "5个"},
        {"zh", false, true, "5"},
        {"ja", true, true, "5 " + tag + " "},
        {"ja", true, false, "5"},
        {"en", true, true, "5"},
    };
    for (const auto& c : cases) {
        GameLocalization::Locale = c.Locale;
        auto sprite = c.HasSprite ? std::optional<std::string_view>(money) : std::nullopt;
        EXPECT_EQ(TextFormatting::GetAsianStringPrice(5, sprite, std::nullopt, c.NeedTextSprite), c.Expected)
            << c.Locale << " " << c.HasSprite << " " << c.NeedTextSprite;
    }
    GameLocalization::Locale = "zh";
    EXPECT_EQ(TextFormatting::GetAsianStringPrice(5, money, "price", false), "Cost: 5个");
}

} // namespace
