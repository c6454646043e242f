/*
 * Checks that estate task slots and flight settings are read from catalogue JSON into
 * Game::Static, and that a second load writes into the flights object already held.
 */
#include "game/Static/CatalogueFixture.h"

#include "Static/Estate/EstateFlights.h"
#include "Static/Estate/EstateTaskSlotsCollection.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

class EstateTimingTest : public test::CatalogueFixture {};

TEST_F(EstateTimingTest, TheSampleSlotsAndFlightsLoad)
{
    Game::Static->LoadWithCrc(*test::SamplePart());
    const auto& slots = *Game::Static->EstateTaskSlots;
    const auto& flights = *Game::Static->EstateFlights;

    EXPECT_EQ(slots.Get(1)->PauseTime, 600);
    EXPECT_EQ(slots.Get(1)->AdvertId, 7);
    EXPECT_EQ(slots.Get("slot_2")->SpeedUpPrice, std::vector<ItemCount>{ItemCount(2, 5)});
    EXPECT_EQ(slots.Get(2)->AdvertId, std::nullopt);
    EXPECT_EQ(flights.OrderCount, 3);
    EXPECT_EQ(flights.OrdersTimeout, 3600);
    EXPECT_EQ(flights.NeedScore, 100);
}

TEST_F(EstateTimingTest, LaterFlightsAreMergedIntoTheRecordHeld)
{
    Load({{"estate_flights.json", R"({"count": 3, "free_tm": 3600, "score_need": 100})"}});
    auto held = Game::Static->EstateFlights;

    // 8000000000 is above the 32-bit maximum of 2147483647, so a narrower OrdersTimeout could not
    // hold it. The file also leaves out score_need, which shows that an absent key does not keep
    // the old value: 100 becomes 0.
    Load({{"estate_flights.json", R"({"count": 5, "free_tm": 8000000000})"}});

    EXPECT_EQ(Game::Static->EstateFlights, held);
    EXPECT_EQ(held->OrderCount, 5);
    EXPECT_EQ(held->OrdersTimeout, 8000000000) << "64-bit seconds";
    EXPECT_EQ(held->NeedScore, 0) << "every member is rewritten";
}

} // namespace
