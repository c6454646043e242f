/*
 * Tests the table that turns a rouble price into a dollar or euro amount. Rows are keyed by price
 * text in JSON but looked up by number, and a rate that is not listed gives no value and logs a
 * warning. LogRecorder captures the log, so the tests can count messages as well as check results.
 */
#include "game/Static/CatalogueFixture.h"

#include "Static/GMRCurrency/BankGMRCurrency.h"
#include "Static/StaticDataReadException.h"

#include "engine/core/LogRecorder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using engine::LogLevel;
using engine::test::LogRecorder;

class BankGMRCurrencyTest : public test::CatalogueFixture {
protected:
    static const BankGMRCurrency& Table(const std::string& file)
    {
        Load({{"bank_gmr_currency.json", file}});
        return *Game::Static->BankGMRCurrency;
    }
};

TEST_F(BankGMRCurrencyTest, GivesTheAmountListedForARoublePrice)
{
    // The keys are written in three forms to show that their text does not matter: 299 finds
    // "299.0". 74.99 has no exact binary form and its float differs from its double, so a plain
    // comparison of the two would miss the row.
    const auto& table = Table(R"({"149": {"usd": 1.99, "eur": 1.79}, "299.0": {"usd": 3.99}, "74.99": {"usd": 0.99}})");

    EXPECT_EQ(table.GetUSDForRUB(149), 1.99);
    EXPECT_EQ(table.GetEURForRUB(149), 1.79);
    EXPECT_EQ(table.GetUSDForRUB(299), 3.99) << "keys are compared as numbers";
    EXPECT_EQ(table.GetUSDForRUB(74.99f), 0.99) << "a bank price read in single precision finds its row";
    EXPECT_EQ(table.TryGetValue(149, "usd"), 1.99);
}

// A missing rate used to answer 1, so a 149-rouble pack showed as costing 1 euro.
TEST_F(BankGMRCurrencyTest, AMissingRateGivesNoAmountAndAWarningNotOne)
{
    const auto& table = Table(R"({"299": {"usd": 3.99}})");
    struct Case {
        float Rub;
        const char* Currency;
        const char* Warning;
    };
    // The first case has no row for the price, the second has the row but not the currency, and
    // the third has neither.
    const Case cases[] = {
        {149, "eur", "[BankGMRCurrency] no eur for rub 149"},
        {299, "eur", "[BankGMRCurrency] no eur for rub 299"},
        {74.5f, "gbp", "[BankGMRCurrency] no gbp for rub 74.5"},
    };
    for (const auto& c : cases) {
        LogRecorder log;
        EXPECT_EQ(table.TryGetValue(c.Rub, c.Currency), std::nullopt) << c.Warning;
        EXPECT_EQ(log.Count(LogLevel::Warning, c.Warning), 1u) << c.Warning;
    }
    LogRecorder log;
    EXPECT_EQ(table.GetEURForRUB(149), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Warning, "no eur for rub 149"), 1u);
}

TEST_F(BankGMRCurrencyTest, ATableThatDoesNotReadFailsTheFile)
{
    // The three files fail in different places: a key that is not a number, a rate given as text,
    // and an array where an object is expected.
    const char* files[] = {R"({"abc": {"usd": 1}})", R"({"149": {"usd": "1.99"}})", R"([1, 2])"};
    for (const char* file : files) {
        // Starts each round with an empty catalogue, so the missing table below is the result of
        // this file alone.
        Game::Static = std::make_shared<StaticData>();
        LogRecorder log;
        EXPECT_THROW(Load({{"bank_gmr_currency.json", file}}), StaticDataReadException) << file;
        EXPECT_FALSE(Game::Static->BankGMRCurrency) << file;
        EXPECT_EQ(log.Count(LogLevel::Error, "BankGMRCurrency parse error"), 1u) << file;
    }
}

TEST_F(BankGMRCurrencyTest, ANewerTableIsMergedIntoTheHeldOne)
{
    Table(test::ReadText(test::SampleCatalogueFolder() / "bank_gmr_currency.json"));
    auto held = Game::Static->BankGMRCurrency;
    // Makes sure the euro rate of 299 was there before the merge; otherwise the missing values
    // below would prove nothing.
    ASSERT_EQ(held->GetEURForRUB(299), 3.59);

    Load({{"bank_gmr_currency.json", R"({"149": {"usd": 2.09}})"}});

    EXPECT_EQ(Game::Static->BankGMRCurrency, held);
    EXPECT_EQ(held->GetUSDForRUB(149), 2.09);
    EXPECT_EQ(held->GetEURForRUB(149), std::nullopt);
    EXPECT_EQ(held->GetUSDForRUB(299), std::nullopt);
}

} // namespace
