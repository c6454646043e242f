/*
 * Checks that guests standing for adverts are read with their order, their tiles and their
 * optional entry and exit points.
 */
#include "game/Static/CatalogueFixture.h"

#include "Static/GuestOrders/AdvertGuestsCollection.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Tile = AdvertGuestsData::Vector2Int;

class AdvertGuestsTest : public test::CatalogueFixture {};

TEST_F(AdvertGuestsTest, AGuestKnowsItsAdvertItsOrderAndItsTiles)
{
    // The second tile has no y and gets 0. The in and out positions are absent as a whole and stay
    // without a value, which keeps them apart from a real tile at 0, as in the sample's {0, 12}.
    Load({{"advert_guests.json", R"({"3": {"id": 3, "#id": "guest_baker", "ad_id": 9, "pers_id": 4,
        "coords": [{"x": 1, "y": 2}, {"x": 3}]}})"}});
    const auto& guest = *Game::Static->AdvertGuests->Get("guest_baker");

    EXPECT_EQ(guest.Id, 3);
    EXPECT_EQ(guest.AdvertId, 9);
    EXPECT_EQ(guest.PersOrderId, 4);
    EXPECT_EQ(guest.AvailablePositions, (std::vector<Tile>{{1, 2}, {3, 0}}));
    EXPECT_EQ(guest.InPosition, std::nullopt);
    EXPECT_EQ(guest.OutPosition, std::nullopt);
}

TEST_F(AdvertGuestsTest, TheSampleGuestsLoad)
{
    Game::Static->LoadWithCrc(*test::SamplePart());
    const auto& guest = *Game::Static->AdvertGuests->Get(1);

    EXPECT_EQ(guest.ModelId, "guest_fisher");
    EXPECT_EQ(guest.AvailablePositions.size(), 2u);
    EXPECT_EQ(guest.InPosition, (Tile{0, 12}));
    EXPECT_EQ(guest.OutPosition, (Tile{30, 12}));
}

} // namespace
