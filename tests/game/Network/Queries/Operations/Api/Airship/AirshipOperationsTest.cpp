/*
 * Checks the exact JSON text of the airship commands, one table row for each case. A row's factory
 * runs inside the test body, when the fixture's signed-in player is in place, and the text written
 * is compared with the common envelope plus the row's keys. Key order therefore matters as much as
 * the values.
 */
#include "game/Network/Queries/Operations/Api/CommandTable.h"

#include "Network/Queries/Operations/Api/Airship/AirshipClearStoreOperation.h"
#include "Network/Queries/Operations/Api/Airship/AirshipEnterOperation.h"
#include "Network/Queries/Operations/Api/Airship/AirshipGetPrizeOperation.h"
#include "Network/Queries/Operations/Api/Airship/AirshipIncreaseCapacityOperation.h"
#include "Network/Queries/Operations/Api/Airship/AirshipSendOperation.h"
#include "Network/Queries/Operations/Api/Airship/AirshipSpeedUpOperation.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using AirshipCommandsTest = CommandTableTest;

TEST_P(AirshipCommandsTest, WritesItsKeys) { ExpectWritten(GetParam()); }

// The three speed-up rows show that one way of paying is written at a time. With 0 crystals the
// command writes "tp":1, with 7 it writes "c":7, and with a ticket it writes only "ticket":1, even
// though 7 was passed as well.
INSTANTIATE_TEST_SUITE_P(Airship, AirshipCommandsTest,
    ::testing::Values(
        CommandCase{"Enter", "fair2init", [] { return std::make_shared<AirshipEnterOperation>(8); }, R"("tid":8)"},
        CommandCase{"SendGoods", "fair2goodssend",
            [] { return std::make_shared<AirshipSendOperation>(std::vector<ItemCount>{ItemCount(101, 5)}); },
            R"("goods":[{"id":101,"cnt":5}])"},
        CommandCase{"FreeSpeedUpBelowOneCrystal", "fair2speedup",
            [] { return std::make_shared<AirshipSpeedUpOperation>(0, false); }, R"("tp":1)"},
        CommandCase{"SpeedUpForCrystals", "fair2speedup",
            [] { return std::make_shared<AirshipSpeedUpOperation>(7, false); }, R"("c":7)"},
        CommandCase{"SpeedUpForATicket", "fair2speedup", [] { return std::make_shared<AirshipSpeedUpOperation>(7, true); },
            R"("ticket":1)"},
        CommandCase{"Enlarge", "fair2addcpct", [] { return std::make_shared<AirshipIncreaseCapacityOperation>(2); },
            R"("k":2)"},
        CommandCase{"PrizeSendsNothingOfTheFair", "fair2rwrd", [] { return std::make_shared<AirshipGetPrizeOperation>(); },
            ""},
        CommandCase{"ClearTheStore", "fair2clrstore", [] { return std::make_shared<AirshipClearStoreOperation>(1); },
            R"("clear_type":1)"}),
    CaseName);

} // namespace
