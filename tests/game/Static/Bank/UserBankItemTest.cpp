// One bank position: its store product id, its texts, its price in the
// network's money and its price label.

#include "game/Localization/FakeLocalizationServices.h"
#include "game/Static/Bank/BankFixture.h"

#include "Localization/GameLocalization.h"
#include "Static/Bank/UserBankItem.h"
#include "Static/Items/Items.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The store starts without prices, so a label falls back to the item's own money until a test sets
// one.
class UserBankItemTest : public test::BankFixture {
protected:
    // Clears the global localization before the member `_texts`, which it was built with, is
    // destroyed.
    ~UserBankItemTest() override { Game::Localization.reset(); }

    static UserBankItem Read(const std::string& record)
    {
        return engine::json::FromJson<UserBankItem>(engine::json::Value::parse(record));
    }

    // Changes the same network and adapter objects that Game::Social reaches, so items already
    // read see the new player at once. Without a currency there is no cached profile at all, which
    // is a different case from a profile with another currency.
    void PlayOn(std::optional<std::string> network, std::optional<std::string> currency)
    {
        Social->Network = std::move(network);
        Profile->Cache(currency ? std::optional(SocialProfile{"", "Ann", "Lee", "", "", *currency}) : std::nullopt);
    }

    FakeLocalizationServices _texts;
};

// The two parts are replaced independently: `prefix` takes the place of the build prefix and
// `uni_pos` that of the id.
TEST_F(UserBankItemTest, TheProductIdIsThePrefixThenThePosition)
{
    struct Case {
        const char* Record;
        const char* ProductId;
    };
    const Case cases[] = {
        {R"({"id": 7})", "ga_7"},
        {R"({"id": 7, "uni_pos": "gold_pack"})", "ga_gold_pack"},
        {R"({"id": 7, "prefix": "sub_"})", "sub_7"},
        {R"({"id": 7, "prefix": "sub_", "uni_pos": "gold_pack"})", "sub_gold_pack"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Read(c.Record).ProductId(), c.ProductId) << c.Record;
    }
    Game::Consts->IAP_Prefix = "farm.";
    EXPECT_EQ(Read(R"({"id": 7})").ProductId(), "farm.7") << "the build prefix is read when asked for";
}

TEST_F(UserBankItemTest, NameAndDescriptionFallBackToTheIdKeys)
{
    Game::Localization = std::make_shared<GameLocalization>(_texts);
    const GameLocalization::Texts texts{
        {"bank_gold", "Gold chest"}, {"bank_desc_gold", "Lots of gold"}, {"bank_7", "Pack 7"}, {"bank_desc_7", "Seven"}};
    Game::Localization->Load(&texts);

    struct Case {
        const char* Record;
        const char* Name;
        const char* Description;
    };
    // There are no texts for "silver", so the second record falls back to the keys made from id 7,
    // exactly as the record without `transl` does.
    const Case cases[] = {
        {R"({"id": 7, "transl": "gold"})", "Gold chest", "Lots of gold"},
        {R"({"id": 7, "transl": "silver"})", "Pack 7", "Seven"},
        {R"({"id": 7})", "Pack 7", "Seven"},
    };
    for (const Case& c : cases) {
        UserBankItem item = Read(c.Record);
        EXPECT_EQ(item.Name(), c.Name) << c.Record;
        EXPECT_EQ(item.Description(), c.Description) << c.Record;
    }
}

// The table is keyed by the rouble price, so 149 becomes 1.79 for a player with euros while 150,
// which has no row, stays as it is. Roubles, a missing profile and any network but "gmr" leave the
// amount alone too.
TEST_F(UserBankItemTest, RoublePricesShowInThePlayersDollarsOrEurosWhenTheTableHasThem)
{
    Load({{"bank_gmr_currency.json", R"({"149": {"usd": 1.99, "eur": 1.79}})"}});
    struct Case {
        std::optional<std::string> Network;
        std::optional<std::string> Currency;
        float Price;
        float Expected;
    };
    const Case cases[] = {
        {"gmr", "EUR", 149, 1.79f},
        {"gmr", "USD", 149, 1.99f},
        {"gmr", "RUB", 149, 149},
        {"gmr", std::nullopt, 149, 149},
        {"gmr", "EUR", 150, 150},
        {"ok", "EUR", 149, 149},
    };
    for (const Case& c : cases) {
        PlayOn(c.Network, c.Currency);
        // std::to_string writes a float with six decimals, so the record holds 149.000000, which
        // is still to be matched with the row "149".
        UserBankItem item = Read(R"({"id": 1, "soc_val": )" + std::to_string(c.Price) + "}");
        EXPECT_FLOAT_EQ(item.SnMoney(), c.Expected) << c.Network.value_or("none") << " " << c.Currency.value_or("none");
    }
}

// One item serves all cases, so the label has to be worked out on each call. With no store price,
// 4.99 gets the sign of the player's currency, a dollar when there is no profile; on "rb" the
// cents are cut off, giving $4 and not $5.
TEST_F(UserBankItemTest, TheLabelIsTheStorePriceElseTheMoneyInThePlayersCurrency)
{
    struct Case {
        std::optional<std::string> Network;
        std::optional<std::string> Currency;
        const char* Label;
    };
    const Case cases[] = {
        {"ok", std::nullopt, "$4.99"},
        {"ok", "EUR", "€4.99"},
        {"rb", std::nullopt, "$4"},
    };
    const UserBankItem item = Read(R"({"id": 8, "soc_val": 4.99})");
    for (const Case& c : cases) {
        PlayOn(c.Network, c.Currency);
        EXPECT_EQ(item.Label(), c.Label) << c.Network.value_or("none");
    }
    // The key is the product id of position 8 with the build prefix. Once the store knows it, its
    // text is shown unchanged, even though the last case left the network at "rb".
    Store->Prices["ga_8"] = "4,99 zł";
    EXPECT_EQ(item.Label(), "4,99 zł");
}

// Entity 0 means no entity. The value 2 in `best` marks the best offer and not a hit, and it is
// the time of 30 that makes a subscription, as the record without a time shows.
TEST_F(UserBankItemTest, LinkedRecordsAreLookedUpAndMarkersRead)
{
    const UserBankItem item = Read(R"({"id": 2, "item": 2, "best": 2, "time": 30, "entity": 0})");
    EXPECT_EQ(item.BuyItem(), Game::Static->Items->Get(CRYSTALS));
    EXPECT_EQ(item.Entity(), nullptr);
    EXPECT_TRUE(item.IsBest());
    EXPECT_FALSE(item.IsHit());
    EXPECT_TRUE(item.IsSubscription());
    EXPECT_FALSE(Read(R"({"id": 2, "best": 1})").IsSubscription());
}

} // namespace
