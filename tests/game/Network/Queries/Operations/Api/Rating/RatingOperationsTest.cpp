/*
 * Checks that the rating reward operation is sent as inforatings and adds no keys of its own,
 * using the shared command table with a single row.
 */
#include "game/Network/Queries/Operations/Api/CommandTable.h"

#include "Network/Queries/Operations/Api/Rating/RatingRewardOperation.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using RatingCommandsTest = CommandTableTest;

TEST_P(RatingCommandsTest, WritesItsKeys) { ExpectWritten(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Rating, RatingCommandsTest,
    ::testing::Values(
        CommandCase{"RatingReward", "inforatings", [] { return std::make_shared<RatingRewardOperation>(); }, ""}),
    CaseName);

} // namespace
