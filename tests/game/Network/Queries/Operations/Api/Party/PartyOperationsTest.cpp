/*
 * Checks the commands and keys written by the party operations, from pass rewards and leaderboards
 * to the saloon, forest and submarine games. Each row pairs a command and its expected keys with a
 * lambda that builds the operation, and one parameterized body compares them through
 * ExpectWritten. The aliases name the container types that rows pass to constructors, and RunEnd
 * builds the long submarine result for two rows. Several rows pin down how zero, negative, empty
 * or missing values are written.
 */
#include "game/Network/Queries/Operations/Api/CommandTable.h"

#include "Network/Queries/Operations/Api/Party/BeautySaloonEndOperation.h"
#include "Network/Queries/Operations/Api/Party/BeautySaloonSaveOperation.h"
#include "Network/Queries/Operations/Api/Party/BeautySaloonSpeedUpOperation.h"
#include "Network/Queries/Operations/Api/Party/EndGuestTaskOperation.h"
#include "Network/Queries/Operations/Api/Party/PartyForestGetPackOperation.h"
#include "Network/Queries/Operations/Api/Party/PartyForestGetRewardOperation.h"
#include "Network/Queries/Operations/Api/Party/PartyForestMapGenOperation.h"
#include "Network/Queries/Operations/Api/Party/PartyForestOpenChestOperation.h"
#include "Network/Queries/Operations/Api/Party/PartyForestSpeedupChestOperation.h"
#include "Network/Queries/Operations/Api/Party/PartyForestUseBoostOperation.h"
#include "Network/Queries/Operations/Api/Party/PartyLeaderboardGetGlobalRewardOperation.h"
#include "Network/Queries/Operations/Api/Party/PartyLeaderboardGetRatingOperation.h"
#include "Network/Queries/Operations/Api/Party/PartyLeaderboardGetRoomRewardOperation.h"
#include "Network/Queries/Operations/Api/Party/PartyLeaderboardRoomSaveProgressOperation.h"
#include "Network/Queries/Operations/Api/Party/PartyPremiumPassTakeIdolRewardOperation.h"
#include "Network/Queries/Operations/Api/Party/PartyPremiumPassTakeRewardOperation.h"
#include "Network/Queries/Operations/Api/Party/PartyStorageRemoveOperation.h"
#include "Network/Queries/Operations/Api/Party/PartyStorageUpgradeOperation.h"
#include "Network/Queries/Operations/Api/Party/PartySubmarineFreeRewardOperation.h"
#include "Network/Queries/Operations/Api/Party/PartySubmarineMapEndOperation.h"
#include "Network/Queries/Operations/Api/Party/PartySubmarineMapStartOperation.h"
#include "Network/Queries/Operations/Api/Party/PartySubmarineStoreClearOperation.h"
#include "Network/Queries/Operations/Api/Party/PartySubmarineUpgradeElementOperation.h"
#include "Network/Queries/Operations/Api/Party/SendStageOperation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using ItemCounts = engine::json::OrderedMap<std::int32_t, std::int32_t>;
using Counts = engine::json::OrderedMap<std::string, std::int32_t>;
using Ids = std::vector<std::int32_t>;
using ClearType = PartySubmarineStoreClearOperation::ClearType;

// Builds the end of a submarine run for two rows that differ in nothing but this flag, so any
// difference between their expected texts comes from it. With true the keys stop at
// bottom_patterns; with false "cheater":1 follows, and no such key with the value 0 is expected
// for a good run. The return type is the operation interface, which lets a row's lambda simply
// pass the result on.
std::shared_ptr<IOperation> RunEnd(bool isGood)
{
    // The first four numbers become id 7, dist 120, batt 30 and taps 45. The containers are
    // written in two ways: the maps become JSON objects, with the item ids turned into text keys,
    // while the id lists become comma-joined text, so {1, 2} gives "1,2" and the empty list gives
    // "" with its key kept. Item 101 stands before 5 on purpose: the expected text has the same
    // order, so sorting by key would change it. The container types are spelled out because
    // make_shared cannot deduce a type from a bare braced list.
    return std::make_shared<PartySubmarineMapEndOperation>(
        7, 120, 30, 45, isGood, ItemCounts{{101, 3}, {5, 1}}, Counts{{"fish", 5}}, Ids{1, 2}, Ids{});
}

using PartyCommandsTest = CommandTableTest;

// Runs once for each row of the table below and gets the row through GetParam. The alias above
// gives the shared fixture a name for this suite, which the instantiation must repeat exactly for
// its rows to reach this body. The operation is created by the row's lambda, so no state passes
// from one row's operation to the next, and the order of the rows carries no meaning.
TEST_P(PartyCommandsTest, WritesItsKeys) { ExpectWritten(GetParam()); }

// Zero handling is chosen per operation: stage 0 and the idol reward's offer 0 are sent, but the
// forest map drops party 0, and the forest reward drops c and r when both are 0. A saloon reward
// of -4 is raised to 0 and still sent; its board is a JSON array, [] when empty, unlike the
// submarine's comma-joined patterns. Pass rewards add tid or ptid for the track given and neither
// when both are missing. ToStore is written as 1 and Sell as 2. The submarine texts are two
// adjacent literals that join without a break, so the first must end in a comma.
INSTANTIATE_TEST_SUITE_P(Party, PartyCommandsTest,
    ::testing::Values(
        CommandCase{"StageZeroIsSent", "story_action_stage", [] { return std::make_shared<SendStageOperation>(7, 0); },
            R"("aid":7,"stage":0)"},
        CommandCase{"GuestSubTask", "story_action_subtask_end",
            [] { return std::make_shared<EndGuestTaskOperation>(7, 2, 3); }, R"("aid":7,"task":2,"subtask":3)"},
        CommandCase{"AllPassRewardsSendOnlyTheOffer", "story_action_battlepass",
            [] { return std::make_shared<PartyPremiumPassTakeRewardOperation>(7, std::nullopt, std::nullopt); },
            R"("aid":7)"},
        CommandCase{"FreeTrackReward", "story_action_battlepass",
            [] { return std::make_shared<PartyPremiumPassTakeRewardOperation>(7, 4, std::nullopt); },
            R"("aid":7,"tid":4)"},
        CommandCase{"PremiumTrackReward", "story_action_battlepass",
            [] { return std::make_shared<PartyPremiumPassTakeRewardOperation>(7, std::nullopt, 6); },
            R"("aid":7,"ptid":6)"},
        CommandCase{"IdolRewardAlwaysSendsTheOffer", "story_action_battlepass_totem",
            [] { return std::make_shared<PartyPremiumPassTakeIdolRewardOperation>(0); }, R"("aid":0)"},
        CommandCase{"StorageUpgrade", "story_action_upd_store",
            [] { return std::make_shared<PartyStorageUpgradeOperation>(7); }, R"("aid":7)"},
        CommandCase{"GlobalLeaderboardReward", "story_action_rating_reward",
            [] { return std::make_shared<PartyLeaderboardGetGlobalRewardOperation>(7); }, R"("aid":7)"},
        CommandCase{"RoomReward", "story_action_room_reward",
            [] { return std::make_shared<PartyLeaderboardGetRoomRewardOperation>(7); }, R"("aid":7)"},
        CommandCase{"RoomProgress", "story_action_room_save_progress",
            [] { return std::make_shared<PartyLeaderboardRoomSaveProgressOperation>(7); }, R"("aid":7)"},
        CommandCase{"RemoveOneItemFromStorage", "story_action_clear_store",
            [] { return std::make_shared<PartyStorageRemoveOperation>(7, 101, 3); }, R"("aid":7,"items":{"101":3})"},
        CommandCase{"RemoveItemsFromStorageInTheirOrder", "story_action_clear_store",
            [] { return std::make_shared<PartyStorageRemoveOperation>(7, ItemCounts{{5, 1}, {2, 9}}); },
            R"("aid":7,"items":{"5":1,"2":9})"},
        CommandCase{"Leaderboard", "story_action_rating",
            [] { return std::make_shared<PartyLeaderboardGetRatingOperation>(7, 1); }, R"("aid":7,"type":1)"},
        CommandCase{"SaloonBoardNeverSendsANegativeReward", "party_beauty_saloon",
            [] { return std::make_shared<BeautySaloonSaveOperation>(7, Ids{1, 0, 2}, -4); },
            R"("id":7,"field":[1,0,2],"reward":0)"},
        CommandCase{"SaloonEmptyBoard", "party_beauty_saloon",
            [] { return std::make_shared<BeautySaloonSaveOperation>(7, Ids{}, 3); }, R"("id":7,"field":[],"reward":3)"},
        CommandCase{"SaloonEndAlwaysSendsTheParty", "party_beauty_saloon_end",
            [] { return std::make_shared<BeautySaloonEndOperation>(0); }, R"("id":0)"},
        CommandCase{"SaloonSpeedUp", "party_beauty_saloon_speedup",
            [] { return std::make_shared<BeautySaloonSpeedUpOperation>(7); }, R"("id":7)"},
        CommandCase{"ForestFieldOfPartyZeroSendsNothing", "party_forest_map_gen",
            [] { return std::make_shared<PartyForestMapGenOperation>(0); }, ""},
        CommandCase{"ForestCellZeroIsLeftOut", "party_forest_map_reward",
            [] { return std::make_shared<PartyForestGetRewardOperation>(7, 0, 0); }, R"("id":7)"},
        CommandCase{"ForestCell", "party_forest_map_reward",
            [] { return std::make_shared<PartyForestGetRewardOperation>(7, 2, 3); }, R"("id":7,"c":2,"r":3)"},
        CommandCase{"ForestTool", "party_forest_map_clean",
            [] { return std::make_shared<PartyForestUseBoostOperation>(7, 2, 3, 1); }, R"("id":7,"c":2,"r":3,"tool":1)"},
        CommandCase{"OpenChest", "party_forest_chest", [] { return std::make_shared<PartyForestOpenChestOperation>(7, 2); },
            R"("id":7,"chest":2)"},
        CommandCase{"SpeedUpChest", "party_forest_chest_speedup",
            [] { return std::make_shared<PartyForestSpeedupChestOperation>(7, 2); }, R"("id":7,"chest":2)"},
        CommandCase{"PackForAnAdvert", "party_forest_pack",
            [] { return std::make_shared<PartyForestGetPackOperation>(7, 1, &ADVERT); },
            WithAdvert(R"("id":7,"pack":1)")},
        CommandCase{"SubmarineStart", "party_submarine_map_start",
            [] { return std::make_shared<PartySubmarineMapStartOperation>(7, 3); }, R"("id":7,"map_id":3)"},
        CommandCase{"SubmarineEndOfAGoodRunWritesObjectsNotText", "party_submarine_map_end", [] { return RunEnd(true); },
            R"("id":7,"dist":120,"batt":30,"taps":45,"items":{"101":3,"5":1},"generated":{"fish":5},)"
            R"("patterns":"1,2","bottom_patterns":"")"},
        CommandCase{"SubmarineEndOfAFailedRun", "party_submarine_map_end", [] { return RunEnd(false); },
            R"("id":7,"dist":120,"batt":30,"taps":45,"items":{"101":3,"5":1},"generated":{"fish":5},)"
            R"("patterns":"1,2","bottom_patterns":"","cheater":1)"},
        CommandCase{"SubmarineUpgrade", "party_submarine_upgrade",
            [] { return std::make_shared<PartySubmarineUpgradeElementOperation>(7, 4); }, R"("id":7,"p":4)"},
        CommandCase{"StoreToStorage", "party_submarine_store_clear",
            [] { return std::make_shared<PartySubmarineStoreClearOperation>(7, ClearType::ToStore); },
            R"("id":7,"type":1)"},
        CommandCase{"StoreSold", "party_submarine_store_clear",
            [] { return std::make_shared<PartySubmarineStoreClearOperation>(7, ClearType::Sell); }, R"("id":7,"type":2)"},
        CommandCase{"FreeFuelForAnAdvert", "party_submarine_free",
            [] { return std::make_shared<PartySubmarineFreeRewardOperation>(7, &ADVERT); }, WithAdvert(R"("id":7)")}),
    CaseName);

} // namespace
