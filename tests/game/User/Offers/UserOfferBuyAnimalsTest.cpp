// The animal pack offer: one pack per number of pens the player owns, each
// with its bank position, kept under that number in the offer's positions.

#include "game/Static/Bank/BankFixture.h"

#include "Core/GameTime.h"
#include "User/Offers/UserOfferBuyAnimals.h"
#include "User/Offers/UserOffers.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace {

// Creates one animal offer from a record with three packs and checks that BankItems and
// GetPosition agree on each of them. The fixture provides the basic items and a store with
// positions 401 and 402, which must exist for the packs to find their bank items. The scripted
// store is removed with the fixture.
class UserOfferBuyAnimalsTest : public test::PlayerFixture {
protected:
    UserOfferBuyAnimalsTest()
    {
        Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"}}})"}});
        Game::User->Offers = std::make_shared<UserOffers>();
        test::InstallScriptedStore(R"({"401": {"id": 401, "val": 1, "soc_val": 1.99},
            "402": {"id": 402, "val": 1, "soc_val": 3.99}})");
    }
    ~UserOfferBuyAnimalsTest() override { Game::Mobile.reset(); }
};

TEST_F(UserOfferBuyAnimalsTest, EachPackIsKeptUnderItsNumberOfPensEvenWhenTwoSellOnePosition)
{
    // Packs 1 and 2 both sell position 401, so a container keyed by bank position would hold two
    // entries here instead of three.
    auto data = nlohmann::ordered_json::parse(R"({"type": "animal",
        "data": {"1": {"pos": 401}, "2": {"pos": 401}, "3": {"pos": 402, "old_pos": 401}}})");
    data["tm"] = GameTime::Now() + 3600;
    auto offer = std::dynamic_pointer_cast<UserOfferBuyAnimals>(UserOffers::CreateOffer(96, data));
    ASSERT_NE(offer, nullptr);

    ASSERT_EQ(offer->BankItems.size(), 3U);
    for (const auto& [key, id] : {std::pair{1, 401}, std::pair{2, 401}, std::pair{3, 402}}) {
        SCOPED_TRACE(key);
        ASSERT_NE(offer->BankItems.at(key), nullptr);
        EXPECT_EQ(offer->BankItems.at(key)->Id, id);
        ASSERT_NE(offer->GetPosition(key), nullptr);
        // Both lookups must lead to the same bank item object, not just to equal ids.
        EXPECT_EQ(offer->GetPosition(key)->BankItem, offer->BankItems.at(key));
    }
    // Only pack 3 names an old_pos. Key 4 has no pack, and asking for it gives null.
    EXPECT_TRUE(offer->GetPosition(3)->HasOldPrice());
    EXPECT_EQ(offer->GetPosition(4), nullptr);
}

} // namespace
