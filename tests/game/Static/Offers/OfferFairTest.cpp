/*
 * Checks how the two offer fairs turn their JSON into settings and item prices. The fixture loads
 * the item catalogue first, because the expected prices are counts of item 7, which is found there
 * under the tag Money2. Each test then loads a fair file on top and reads the result through
 * Game::Static.
 */
#include "game/Static/CatalogueFixture.h"

#include "Static/Offers/AirshipOfferFair.h"
#include "Static/Offers/PVPOfferFair.h"
#include "Static/StaticDataReadException.h"

#include <gtest/gtest.h>

namespace {

// Two money items with distant ids, so a price of ItemCount(7, n) shows that Money2 was picked and
// not just the first item.
constexpr const char* FairItems = R"({"items": {"1": {"id": 1, "#id": "Money1"}, "7": {"id": 7, "#id": "Money2"}}})";

class OfferFairTest : public test::CatalogueFixture {
protected:
    OfferFairTest() { Load({{"items.json", FairItems}}); }
};

TEST_F(OfferFairTest, ThePvpFairPricesItsPurchasesInCrystals)
{
    Load({{"fair.json", test::ReadText(test::SampleCatalogueFolder() / "fair.json")}});
    const auto& fair = *Game::Static->PVPOffer;

    EXPECT_EQ(fair.CapacityDefault, 10);
    EXPECT_EQ(fair.AirshipDeliveryTime, 3600);
    EXPECT_EQ(fair.AdvTimeForce, 600);
    EXPECT_EQ(fair.ClearStoreK, 1.0f);
    EXPECT_EQ(fair.ForceMoney2, 5);
    EXPECT_EQ(fair.CapacityBuyPrice, ItemCount(7, 10));
    EXPECT_EQ(fair.SpeedUpItemCount, ItemCount(7, 5));
}

TEST_F(OfferFairTest, ThePvpFairRebuildsItsPricesFromANewerFile)
{
    Load({{"fair.json", R"({"buy_money2": 10, "force_money2": 5})"}});
    auto fair = Game::Static->PVPOffer;

    // This load updates the fair already held: the pointer taken above stays current, and its
    // prices move from 10 and 5 to 12 and 8.
    Load({{"fair.json", R"({"buy_money2": 12, "force_money2": 8})"}});

    EXPECT_EQ(Game::Static->PVPOffer, fair);
    EXPECT_EQ(fair->CapacityBuyPrice, ItemCount(7, 12));
    EXPECT_EQ(fair->SpeedUpItemCount, ItemCount(7, 8));
}

TEST_F(OfferFairTest, TheAirshipFairReadsWrappedValues)
{
    // Here each number sits in an object under "val"; an empty object and a missing key both read
    // as 0.
    Load({{"fair2.json", R"({"capacity": {"val": 20}, "buy_cnt": {}, "buy_money2": {"val": 8},
        "delivery_tm": {"val": 5400}, "force_money2": {"val": 6}})"}});
    const auto& fair = *Game::Static->AirshipOffer;

    EXPECT_EQ(fair.CapacityDefault, 20);
    EXPECT_EQ(fair.CapacityBuyCount, 0) << "no val";
    EXPECT_EQ(fair.AdvTimeForce, 0) << "no key";
    EXPECT_EQ(fair.AirshipDeliveryTime, 5400);
    EXPECT_EQ(fair.SpeedUpItemCount, ItemCount(7, 6));
    EXPECT_EQ(fair.CapacityBuyPrice, ItemCount(7, 8));
    EXPECT_EQ(fair.ForceMoney2, 0);
    EXPECT_EQ(fair.BuyMoney2, 0);
}

TEST_F(OfferFairTest, TheSampleAirshipFairLoadsAndAWrongValueFailsIt)
{
    Load({{"fair2.json", test::ReadText(test::SampleCatalogueFolder() / "fair2.json")}});
    EXPECT_EQ(Game::Static->AirshipOffer->AdvTimeForce, 900);
    EXPECT_EQ(Game::Static->AirshipOffer->IncPrice, 4);

    // The wrapper is well formed and only its value is text, so it is the number's conversion that
    // throws.
    EXPECT_THROW(Load({{"fair2.json", R"({"capacity": {"val": "many"}})"}}), StaticDataReadException);
    EXPECT_EQ(Game::Static->AirshipOffer->CapacityDefault, 12) << "the held settings stay";
}

} // namespace
