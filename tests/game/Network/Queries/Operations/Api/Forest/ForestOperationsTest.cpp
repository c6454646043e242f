/*
 * Checks the exact JSON text of the forest commands, with each row built under the fixture's
 * signed-in player and compared as a whole.
 */
#include "game/Network/Queries/Operations/Api/CommandTable.h"

#include "Network/Queries/Operations/Api/Forest/ForestGetRewardFromCellOperation.h"
#include "Network/Queries/Operations/Api/Forest/ForestMapGenOperation.h"
#include "Network/Queries/Operations/Api/Forest/ForestUseItemOnCellOperation.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using ForestCommandsTest = CommandTableTest;

TEST_P(ForestCommandsTest, WritesItsKeys) { ExpectWritten(GetParam()); }

// Zero is a real cell value: (0, 0) still writes "c":0,"r":0. The delete flag is written only when
// set, and then comes first, so (2, 3, true) gives "del":1,"c":2,"r":3.
INSTANTIATE_TEST_SUITE_P(Forest, ForestCommandsTest,
    ::testing::Values(
        CommandCase{"NewField", "forest_map_gen", [] { return std::make_shared<ForestMapGenOperation>(); }, ""},
        CommandCase{"RewardAlwaysWritesTheCell", "forest_map_reward",
            [] { return std::make_shared<ForestGetRewardFromCellOperation>(0, 0, false); }, R"("c":0,"r":0)"},
        CommandCase{"RewardDeletingTheCell", "forest_map_reward",
            [] { return std::make_shared<ForestGetRewardFromCellOperation>(2, 3, true); }, R"("del":1,"c":2,"r":3)"},
        CommandCase{"UseATool", "forest_map_clean",
            [] { return std::make_shared<ForestUseItemOnCellOperation>(2, 3, 501); }, R"("c":2,"r":3,"item_id":501)"}),
    CaseName);

} // namespace
