// The sections of a player record reach the player's models in their order.

#include "game/User/PlayerFixture.h"

#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "User/UserRecordSections.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using UserRecordSectionsTest = test::PlayerFixture;

TEST_F(UserRecordSectionsTest, TheFarmsItemsComeBeforeTheOtherAreas)
{
    ServerUser record;
    record.AreaItems.emplace()[7][SHELL] = 2;
    record.Items.emplace()[EGG] = 1;
    std::vector<ItemCount> changes;
    auto subscription = Items().UpdateItem.Subscribe([&](const ItemCount& change) { changes.push_back(change); });

    UserRecordSections::Apply(*Game::User, record);

    EXPECT_EQ(changes, (std::vector<ItemCount>{ItemCount(EGG, 1), ItemCount(SHELL, 2)}));
    EXPECT_EQ(Items().Get(SHELL, 7), 2);
    subscription.Dispose();
}

TEST_F(UserRecordSectionsTest, APlayerWithoutAnInventoryPassesOverItsSections)
{
    ServerUser record;
    record.Items.emplace()[EGG] = 1;
    UserData other;

    UserRecordSections::Apply(other, record);

    EXPECT_EQ(Items().Get(EGG, 1), 0);
}

} // namespace
