// The teletype's trade: its place in the feed from "pos" or a draw, its
// picture, and the trade taken at once without touching the price.

#include "game/Static/CatalogueFixture.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "User/Offers/UserOfferTeletype.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

// Gives the numbers in turn, the last one for good.
UserOfferTeletype::RandomSource Draws(std::vector<double> values)
{
    // The counter sits behind a shared pointer for two reasons: the lambda is not mutable and
    // could not advance a captured number, and copies of the source go on with one sequence
    // instead of each starting over. The list must hold at least one number, because size() - 1
    // wraps around for an empty one.
    auto next = std::make_shared<std::size_t>(0);
    return [values = std::move(values), next] { return values[std::min((*next)++, values.size() - 1)]; };
}

TEST(UserOfferTeletypeTest, TheDrawPlacesTheTradeMostlyAtTheTop)
{
    struct Case {
        std::vector<double> Draws;
        int Position;
    };
    // Draws below 0.7 give place 0, from 0.7 place 1 and from 0.85 place 4. At 0.96 a second draw
    // decides among places 6 to 11: the values fit 6 plus the whole part of six times the draw, so
    // 0.5 gives 6 + 3 = 9.
    const std::vector<Case> cases = {
        {{0.0}, 0}, {{0.69}, 0}, {{0.7}, 1}, {{0.84}, 1}, {{0.85}, 4}, {{0.94}, 4},
        {{0.96, 0.0}, 6}, {{0.96, 0.5}, 9}, {{0.99, 0.999}, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Draws.front());
        EXPECT_EQ(UserOfferTeletype::PositionFor(Draws(c.Draws)), c.Position);
    }
}

TEST(UserOfferTeletypeTest, EveryRecordWithoutAPlaceDrawsAnew)
{
    UserOfferTeletype offer(8);
    EXPECT_EQ(offer.animal, 1) << "the first picture until a record names one";
    // A record with "pos" must not use up a number. If the first one did, the second would draw
    // 0.8 and land at 1, and the third would draw 0.9 and land at 4.
    offer.Random = Draws({0.1, 0.8, 0.9});
    offer.Update(nlohmann::ordered_json::parse(R"({"type": "tt", "pos": 3, "sale": 40})"));
    EXPECT_EQ(offer.position, 3);
    EXPECT_EQ(offer.animal, 1);
    offer.Update(nlohmann::ordered_json::parse(R"({"type": "tt"})"));
    EXPECT_EQ(offer.position, 0);
    offer.Update(nlohmann::ordered_json::parse(R"({"type": "tt", "img": 4})"));
    EXPECT_EQ(offer.position, 1);
    EXPECT_EQ(offer.animal, 4);
    // The sale comes from the first record; the two later ones do not hold the key.
    EXPECT_EQ(offer.sale, 40);
    EXPECT_EQ(offer.MainPanelType(), OffersPanelType::NotShow);
}

class UserOfferTeletypeRewardTest : public test::CatalogueFixture {};

TEST_F(UserOfferTeletypeRewardTest, TheTradeIsOverAtOnceAndThePriceStaysWithTheCaller)
{
    Load({{"items.json", R"({"items": {"2": {"id": 2, "#id": "Money2"}, "11": {"id": 11, "#id": "rare"}}})"}});
    UserItems& items = PlayerWith({{2, 9}});
    auto offer = std::make_shared<UserOfferTeletype>(8);
    // The reward and the price are single objects here, not lists. The place is given, so no draw
    // is involved.
    offer->Update(nlohmann::ordered_json::parse(R"({"type": "tt", "tm": )" + std::to_string(GameTime::Now() + 600) +
        R"(, "rits": {"id": 11, "cnt": 2}, "its": {"id": 2, "cnt": 5}, "pos": 0})"));
    ASSERT_TRUE(offer->IsAvailable());
    std::optional<ItemCount> got;
    // No frame passes and no answer is supplied before the checks, so the reward has to be granted
    // within the call itself.
    offer->GetReward().Done([&got](const ItemCount& item) { got = item; });
    EXPECT_EQ(got, ItemCount(11, 2));
    EXPECT_EQ(items.Get(11, 1), 2);
    EXPECT_EQ(items.Get(2, 1), 9) << "the price is the caller's to take";
    EXPECT_FALSE(offer->IsAvailable());
    EXPECT_FALSE(offer->Removed()) << "the teletype still lists it";
    // Taking the trade ends it by setting its end to 0, which is why it is unavailable without
    // being removed.
    EXPECT_EQ(offer->TimeEnd, 0);
    EXPECT_EQ(offer->TimeLeftString(), Game::Localize("completed"));
}

} // namespace
