// The cheat list follows the record's "cheat_items" and belongs to the current
// player only; the cheat operations do nothing in the client. Another player
// has the models every player has.

#include "game/User/PlayerFixture.h"

#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Static/Items/Items.h"
#include "User/Cheat/UserCheat.h"
#include "User/Expedition/UserExpedition.h"
#include "User/UserRecordSections.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using UserCheatTest = test::PlayerFixture;

TEST_F(UserCheatTest, TheListTakesTheCatalogueItemsOfAPresentPart)
{
    // The list has nowhere to go without a model, so the test puts one in by hand before the first
    // update.
    Game::User->Cheat = std::make_shared<UserCheat>();
    ServerUser record;
    record.Info.emplace().Uid = "me";
    Game::User->Update(record);
    EXPECT_FALSE(Game::User->Cheat->CheatItems.has_value()) << "none until a list arrives";

    // Three ids go in and three entries come out, with a null pointer in the middle for 404.
    // Position i of the list therefore matches position i of the record, and a reader of the list
    // has to check each entry for null.
    record.CheatItems = std::vector<int>{EGG, 404, COINS};
    Game::User->Update(record);
    ASSERT_TRUE(Game::User->Cheat->CheatItems.has_value());
    EXPECT_EQ(*Game::User->Cheat->CheatItems,
        (std::vector<std::shared_ptr<Item>>{Game::Static->Items->Get(EGG), nullptr, Game::Static->Items->Get(COINS)}))
        << "an id the catalogue lacks keeps its place as none";

    // Absent and empty mean different things: a reset optional leaves the three entries alone,
    // while a present but empty vector clears them.
    record.CheatItems.reset();
    Game::User->Update(record);
    EXPECT_EQ(Game::User->Cheat->CheatItems->size(), 3U) << "an absent part leaves the list";
    record.CheatItems = std::vector<int>{};
    Game::User->Update(record);
    EXPECT_TRUE(Game::User->Cheat->CheatItems->empty());

    Game::User->Cheat->AddItems(*Game::Static->Items->Get(EGG), 5);
    EXPECT_EQ(Items().Get(EGG, 1), 0) << "adding is the server's";
    EXPECT_TRUE(Game::User->Cheat->LevelUp().IsResolved());
}

TEST_F(UserCheatTest, AnotherPlayerHasAZooAndAchievementsButNoMuseumOrCheats)
{
    auto other = std::make_shared<UserData>("f7");
    other->Init();
    EXPECT_NE(other->Expedition, nullptr);
    EXPECT_NE(other->Achievements, nullptr);
    EXPECT_EQ(other->UserMuseum, nullptr);
    EXPECT_EQ(other->Cheat, nullptr);

    // The record carries cheat items although this player's Cheat is null, so applying the
    // sections has to get past a part that has no model to take it.
    ServerUser record;
    record.Expedition.emplace().SlotsCount = 3;
    record.CheatItems = std::vector<int>{EGG};
    UserRecordSections::Apply(*other, record);
    EXPECT_EQ(other->Expedition->SlotsCount, 3) << "a friend's zoo follows the friend's record";
}

} // namespace
