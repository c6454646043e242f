/*
 * Checks that a list of gifts is read with the items and the sender of each one, the sender being
 * keyed by uid.
 */
#include "game/Network/Queries/ServerObjects/RecordTestSupport.h"

#include "Network/Queries/ServerObjects/Gifts/ServerGift.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using recordtest::ReadClean;

TEST(ServerGiftTest, AGiftHoldsItsItemsAndItsSenderByUid)
{
    auto gifts = ReadClean<std::vector<ServerGift>>(R"([
        {"id":71,"its":[{"id":25,"cnt":3}],"user":{"4410":{"uid":"4410","fn":"Lea","level":12}}},
        {"id":72}])");

    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_EQ(gifts[0].Id, 71);
    EXPECT_EQ(gifts[0].Items->at(0), ItemCount(25, 3));
    EXPECT_EQ(gifts[0].User->at("4410").FirstName, "Lea");
    EXPECT_EQ(gifts[0].User->at("4410").Level, 12);
    // The second gift sent only an id, so its items and sender are absent, not empty.
    EXPECT_FALSE(gifts[1].Items);
    EXPECT_FALSE(gifts[1].User);
}

} // namespace
