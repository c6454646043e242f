/*
 * Runs one table of mini game commands through the shared parameterised test, covering entry,
 * contracts, free items, thresholds, ratings, rewards and saving. A row's lambda hands the game
 * name and any further arguments to a constructor, and the row states the command and JSON members
 * that must come out. The game name shows up in the command alone and in none of the expected
 * members. Some operations are tried with both games and others with just one, so a rule that held
 * for a single game could go unnoticed in those.
 */
#include "game/Network/Queries/Operations/Api/CommandTable.h"

#include "Network/Queries/Operations/Api/MiniGames/MiniGameEndOperation.h"
#include "Network/Queries/Operations/Api/MiniGames/MiniGameGetFreeRewardOperation.h"
#include "Network/Queries/Operations/Api/MiniGames/MiniGameInitOperation.h"
#include "Network/Queries/Operations/Api/MiniGames/MiniGameRatingOperation.h"
#include "Network/Queries/Operations/Api/MiniGames/MiniGameRatingRewardOperation.h"
#include "Network/Queries/Operations/Api/MiniGames/MiniGameRewardOperation.h"
#include "Network/Queries/Operations/Api/MiniGames/MiniGameSaveResOperation.h"
#include "Network/Queries/Operations/Api/MiniGames/MiniGameSpeedUpContractOperation.h"
#include "Network/Queries/Operations/Api/MiniGames/MiniGameStartContractOperation.h"
#include "Network/Queries/Operations/Api/MiniGames/MiniGameThresholdRewardOperation.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using MiniGameCommandsTest = CommandTableTest;

// Thresholds have the least obvious rule in the table below. The flag picks the key, so id 5 is
// written as "ptid" when premium and as "tid" when free, never as both. The id must also be above
// zero: 0 with the premium flag and -3 without it each expect no key at all. Dropping zeros is not
// a general rule, though, since a rating of type 0 is still written. Ending a game, saving a
// result and claiming a room or rating reward expect no members.
TEST_P(MiniGameCommandsTest, WritesItsKeys) { ExpectWritten(GetParam()); }

// Each class serves both games: the command is the game's main type and a suffix.
INSTANTIATE_TEST_SUITE_P(MiniGames, MiniGameCommandsTest,
    ::testing::Values(
        CommandCase{"ForestEntry", "forest_init", [] { return std::make_shared<MiniGameInitOperation>("forest", 12); },
            R"("tid":12)"},
        CommandCase{"SubmarineEntry", "submarine_init",
            [] { return std::make_shared<MiniGameInitOperation>("submarine", 3); }, R"("tid":3)"},
        CommandCase{"End", "submarine_end", [] { return std::make_shared<MiniGameEndOperation>("submarine"); }, ""},
        CommandCase{"StartContract", "forest_start_contract",
            [] { return std::make_shared<MiniGameStartContractOperation>("forest", 2); }, R"("slot":2)"},
        CommandCase{"SpeedUpContract", "submarine_speedup_contract",
            [] { return std::make_shared<MiniGameSpeedUpContractOperation>("submarine", 1); }, R"("slot":1)"},
        CommandCase{"FreeItem", "forest_free", [] { return std::make_shared<MiniGameGetFreeRewardOperation>("forest", nullptr); },
            ""},
        CommandCase{"FreeItemForAnAdvert", "submarine_free",
            [] { return std::make_shared<MiniGameGetFreeRewardOperation>("submarine", &ADVERT); }, WithAdvert("")},
        CommandCase{"PremiumThreshold", "forest_threshold_reward",
            [] { return std::make_shared<MiniGameThresholdRewardOperation>("forest", 5, true); }, R"("ptid":5)"},
        CommandCase{"FreeThreshold", "forest_threshold_reward",
            [] { return std::make_shared<MiniGameThresholdRewardOperation>("forest", 5, false); }, R"("tid":5)"},
        CommandCase{"ThresholdIdZeroSendsNeither", "submarine_threshold_reward",
            [] { return std::make_shared<MiniGameThresholdRewardOperation>("submarine", 0, true); }, ""},
        CommandCase{"NegativeThresholdIdSendsNeither", "submarine_threshold_reward",
            [] { return std::make_shared<MiniGameThresholdRewardOperation>("submarine", -3, false); }, ""},
        CommandCase{"ForestRating", "forest_rating", [] { return std::make_shared<MiniGameRatingOperation>("forest", 2); },
            R"("type":2)"},
        CommandCase{"SubmarineRatingTypeZeroIsSent", "submarine_rating",
            [] { return std::make_shared<MiniGameRatingOperation>("submarine", 0); }, R"("type":0)"},
        CommandCase{"RatingReward", "forest_rating_reward",
            [] { return std::make_shared<MiniGameRatingRewardOperation>("forest"); }, ""},
        CommandCase{"RoomReward", "forest_reward", [] { return std::make_shared<MiniGameRewardOperation>("forest"); }, ""},
        CommandCase{"SaveResult", "submarine_save_res",
            [] { return std::make_shared<MiniGameSaveResOperation>("submarine"); }, ""}),
    CaseName);

} // namespace
