/*
 * Reads mini-game event records from the "global.json" fixture and from short inline JSON, and
 * checks which member each value reaches. The fixture tests go through one helper that parses the
 * section afresh on each call, so they share no state. An event's players are asked for in two
 * ways: PlayersAs takes the record type from the caller, and DefaultPlayers gives the plain one.
 * The last test compares the event records with one another by their written text and their kind.
 */
#include "game/Network/Queries/ServerObjects/RecordTestSupport.h"

#include "Network/Queries/ServerObjects/Global/ServerGlobalData.h"
#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGameForestPlayer.h"
#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGameSubmarinePlayer.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using recordtest::Fixture;
using recordtest::ReadClean;

// The section is returned by value, so a test has to keep it in a local before it takes references
// into it.
ServerGlobalData Global()
{
    return ReadClean<ServerGlobalData>(Fixture("global.json"));
}

TEST(MiniGameRecordsTest, TheMiniGameEventsOfARealGlobalSectionLandInTheirMembers)
{
    auto global = Global();

    // An ASSERT, because the next line dereferences the event and the test cannot go on without
    // it.
    ASSERT_TRUE(global.Submarine);
    const auto& submarine = *global.Submarine;
    EXPECT_EQ(submarine.Id, "sub-12");
    EXPECT_EQ(submarine.Channel->Pool, "mg");
    EXPECT_EQ(submarine.Schedules->at(4).InitLevel, 15);
    EXPECT_EQ(submarine.Data->Ctm, 1716700000);
    EXPECT_EQ(submarine.Data->Tid, 2);
    EXPECT_EQ(submarine.Data->Rewards->at(1).EntityId, 881);
    EXPECT_EQ(submarine.Data->BoxRewards->at(1).Items->at(0), ItemCount(3, 2));
    EXPECT_EQ(submarine.Rating->at(1).Score, 990);
    EXPECT_EQ(submarine.Rating->at(1).User->Info->FirstName, "Lea");
    EXPECT_EQ(global.Forest->Data->GameType, "forest");
    EXPECT_EQ(global.ServerParty->Schedules->at(9).GameType, "party");
    EXPECT_EQ(global.ServerParty->Schedules->at(9).Available, true);
}

TEST(MiniGameRecordsTest, ThePlayersAreReadAsTheRecordOfTheirGame)
{
    auto global = Global();

    // The template argument picks the record for the players. The same players are read again
    // further down with DefaultPlayers, whose record gives a level and a rating.
    auto players = global.Submarine->Data->PlayersAs<ServerMiniGameSubmarinePlayer>();
    ASSERT_TRUE(players);
    const auto& diver = players->at(5120771);
    EXPECT_EQ(diver.User->Info->Uid, "5120771");
    EXPECT_EQ(diver.NextMap, 4);
    EXPECT_EQ(diver.FreeCnt, 2);
    EXPECT_EQ(diver.Upgrades->at(1), 2);
    EXPECT_EQ(diver.Slot->at(1).ContrTm, 1716500000);
    EXPECT_EQ(diver.Slot->at(1).OutItems->at(0), ItemCount(41, 2));
    EXPECT_EQ(diver.PremiumThresholds->at(1).EntityId, 880);
    EXPECT_EQ(diver.PrmPos, 741);
    EXPECT_EQ(diver.IsPremiumBought, 1);
    EXPECT_EQ(diver.Res->Count, 150);
    EXPECT_EQ(diver.ResOld->at(1).Time, 1715800000);
    EXPECT_EQ(diver.PrmDetail, (std::vector<int>{1, 3}));

    auto plain = global.Submarine->Data->DefaultPlayers();
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->at(5120771).Level, 3);
    EXPECT_EQ(plain->at(5120771).Rating, "week");

    // The player is copied out of the call's result, so the reference to its cell below points
    // into a local that lives to the end of the test.
    auto forester = global.Forest->Data->PlayersAs<ServerMiniGameForestPlayer>()->at(5120771);
    EXPECT_EQ(forester.Free, 4u);
    EXPECT_EQ(forester.BankItems->at(0), ItemCount(51, 10));
    EXPECT_EQ(forester.LastColl, 2);
    const auto& cell = forester.Cells->at(0).at(0);
    EXPECT_EQ(cell.Hp, 2);
    EXPECT_EQ(cell.Reward->InItems->at(0), ItemCount(50, 1));
    EXPECT_EQ(forester.Cells->at(0).at(1).Type, 0);
}

TEST(MiniGameRecordsTest, WithoutPlayersThereAreNoDefaultPlayers)
{
    auto data = ReadClean<ServerMiniGameData>(R"({"tm":1716000000,"game_type":"submarine"})");

    // A missing "players" key gives no map at all by either way of asking, while "players":{}
    // gives a map that is present and empty. Code that uses the players must check for presence
    // first.
    EXPECT_FALSE(data.DefaultPlayers());
    EXPECT_FALSE(data.PlayersAs<ServerMiniGameSubmarinePlayer>());
    EXPECT_TRUE(ReadClean<ServerMiniGameData>(R"({"players":{}})").DefaultPlayers()->empty());
}

// The three event records share their keys and tell their game apart only by
// their kind.
TEST(MiniGameRecordsTest, TheThreeEventRecordsDifferOnlyInTheirKind)
{
    const std::string json = R"({"id":"g-1","ch":{"name":"g-1"},"Data":{"tm":5},"rating":{"1":{"score":3}}})";
    auto plain = ReadClean<ServerMiniGame>(json);
    auto submarine = ReadClean<ServerSubmarine>(json);
    auto forest = ReadClean<ServerForest>(json);

    EXPECT_EQ(engine::json::ToText(submarine), engine::json::ToText(plain));
    EXPECT_EQ(engine::json::ToText(forest), engine::json::ToText(plain));
    EXPECT_EQ(plain.DataType(), "");
    EXPECT_EQ(submarine.DataType(), "submarine");
    EXPECT_EQ(forest.DataType(), "forest");

    // The copy is made as a ServerForest and held through a base pointer, so DataType has to be
    // virtual to answer "forest". Copying it into a plain ServerMiniGame would slice it and lose
    // the kind.
    std::unique_ptr<ServerMiniGame> event = std::make_unique<ServerForest>(forest);
    EXPECT_EQ(event->DataType(), "forest");
    EXPECT_EQ(event->Data->Tm, 5);
}

} // namespace
