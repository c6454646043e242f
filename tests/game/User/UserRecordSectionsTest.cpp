// The sections of a player record reach the player's models in their order.

#include "game/User/PlayerFixture.h"

#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "User/CarOrders/UserCarOrders.h"
#include "User/Rewards/UserLottery.h"
#include "User/Train/UserTrainOrders.h"
#include "User/UserRecordSections.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using UserRecordSectionsTest = test::PlayerFixture;

// The record is filled with the area section first, so the expected order can come from Apply
// alone and not from the order of filling.
TEST_F(UserRecordSectionsTest, TheFarmsItemsComeBeforeTheOtherAreas)
{
    ServerUser record;
    record.AreaItems.emplace()[7][SHELL] = 2;
    record.Items.emplace()[EGG] = 1;
    std::vector<ItemCount> changes;
    auto subscription = Items().UpdateItem.Subscribe([&](const ItemCount& change) { changes.push_back(change); });

    UserRecordSections::Apply(*Game::User, record);

    // Comparing the whole list also rules out extra notifications: one for EGG, then one for
    // SHELL, nothing else.
    EXPECT_EQ(changes, (std::vector<ItemCount>{ItemCount(EGG, 1), ItemCount(SHELL, 2)}));
    EXPECT_EQ(Items().Get(SHELL, 7), 2);
    subscription.Dispose();
}

// A listener of one model sees the sections before it applied, not those after.
TEST_F(UserRecordSectionsTest, TheOrdersBoardsComeBeforeTheLottery)
{
    UserData& user = *Game::User;
    user.CarOrders = std::make_shared<UserCarOrders>();
    user.TrainOrders = std::make_shared<UserTrainOrders>(user);
    user.Lottery = std::make_shared<UserLottery>();
    std::vector<std::string> applied;
    auto cars = user.CarOrders->Updated.Subscribe([&] { applied.emplace_back("cordr2"); });
    auto train = user.TrainOrders->Updated.Subscribe([&] { applied.emplace_back("tordr"); });
    auto lottery = user.Lottery->OnUpdate.Subscribe([&](bool) { applied.emplace_back("lttr"); });
    // Filled in the reverse of the expected order, for the same reason as in the test above.
    ServerUser record;
    record.Lottery.emplace();
    record.TrainOrders.emplace();
    record.CarOrders.emplace();

    UserRecordSections::Apply(user, record);

    EXPECT_EQ(applied, (std::vector<std::string>{"cordr2", "tordr", "lttr"}));
    // The callbacks write to the local list by reference, while the models stay reachable through
    // the global player, so they must be detached before the list goes out of scope.
    cars.Dispose();
    train.Dispose();
    lottery.Dispose();
}

TEST_F(UserRecordSectionsTest, APlayerWithoutAnInventoryPassesOverItsSections)
{
    ServerUser record;
    record.Items.emplace()[EGG] = 1;
    UserData other;

    UserRecordSections::Apply(other, record);

    // The record's single EGG must not land in the current player's inventory when it is applied
    // to another player.
    EXPECT_EQ(Items().Get(EGG, 1), 0);
}

} // namespace
