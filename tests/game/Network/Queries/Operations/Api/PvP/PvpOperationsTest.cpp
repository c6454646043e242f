/*
 * Checks the commands and keys of the PvP operations through one table and a shared parameterized
 * test. The rows build the operations in lambdas and give the expected keys as JSON text.
 */
#include "game/Network/Queries/Operations/Api/CommandTable.h"

#include "Network/Queries/Operations/Api/PvP/PvpClearStoreOperation.h"
#include "Network/Queries/Operations/Api/PvP/PvpCollectOrderOperation.h"
#include "Network/Queries/Operations/Api/PvP/PvpEnterOperation.h"
#include "Network/Queries/Operations/Api/PvP/PvpGetPrizeOperation.h"
#include "Network/Queries/Operations/Api/PvP/PvpIncreaseCapacityOperation.h"
#include "Network/Queries/Operations/Api/PvP/PvpSendAirshipOperation.h"
#include "Network/Queries/Operations/Api/PvP/PvpSpeedUpAirshipOperation.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using PvpCommandsTest = CommandTableTest;

TEST_P(PvpCommandsTest, WritesItsKeys) { ExpectWritten(GetParam()); }

// The airship speed-up has three forms: price 5 without a ticket writes "c":5, a ticket writes
// "ticket":1 and drops the price even though 5 was passed, and price 0 without a ticket writes
// "tp":1. Time id 0 on entry is omitted.
INSTANTIATE_TEST_SUITE_P(PvP, PvpCommandsTest,
    ::testing::Values(
        CommandCase{"Enter", "fairinit", [] { return std::make_shared<PvpEnterOperation>(8); }, R"("tid":8)"},
        CommandCase{"EnterWithoutTimeId", "fairinit", [] { return std::make_shared<PvpEnterOperation>(0); }, ""},
        CommandCase{"SendGoods", "fairgoodssend",
            [] {
                // The vector type is spelled out because make_shared cannot deduce it from braces.
                // The pairs become objects in the same order: {1, 2} turns into order_id 1 with
                // cnt 2.
                return std::make_shared<PvpSendAirshipOperation>(std::vector<OrderCount>{{1, 2}, {3, 4}}, 1);
            },
            R"("pvp_type":1,"goods":[{"order_id":1,"cnt":2},{"order_id":3,"cnt":4}])"},
        CommandCase{"SpeedUpForCrystals", "fairgoodsget",
            [] { return std::make_shared<PvpSpeedUpAirshipOperation>(5, false, 1); }, R"("pvp_type":1,"c":5)"},
        CommandCase{"SpeedUpForATicketSendsNoPrice", "fairgoodsget",
            [] { return std::make_shared<PvpSpeedUpAirshipOperation>(5, true, 1); }, R"("pvp_type":1,"ticket":1)"},
        CommandCase{"FreeSpeedUp", "fairgoodsget", [] { return std::make_shared<PvpSpeedUpAirshipOperation>(0, false, 1); },
            R"("pvp_type":1,"tp":1)"},
        CommandCase{"EnlargeTheAirship", "fairaddcpct",
            [] { return std::make_shared<PvpIncreaseCapacityOperation>(1, 2); }, R"("pvp_type":1,"k":2)"},
        CommandCase{"CollectTheOrder", "fairordend", [] { return std::make_shared<PvpCollectOrderOperation>(); }, ""},
        CommandCase{"Prize", "fairrwrd", [] { return std::make_shared<PvpGetPrizeOperation>(1); }, R"("pvp_type":1)"},
        CommandCase{"ClearTheStore", "fairclrstore", [] { return std::make_shared<PvpClearStoreOperation>(1, 2); },
            R"("pvp_type":1,"clear_type":2)"}),
    CaseName);

} // namespace
