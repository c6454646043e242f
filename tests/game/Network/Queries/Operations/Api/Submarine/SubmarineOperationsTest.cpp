#include "game/Network/Queries/Operations/Api/CommandTable.h"

#include "Network/Queries/Operations/Api/Submarine/SubmarineMapEndOperation.h"
#include "Network/Queries/Operations/Api/Submarine/SubmarineMapStartOperation.h"
#include "Network/Queries/Operations/Api/Submarine/SubmarineUpgradeElementOperation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using Counts = engine::json::OrderedMap<std::string, std::int32_t>;
using Ids = std::vector<std::int32_t>;
using SubmarineCommandsTest = CommandTableTest;

TEST_P(SubmarineCommandsTest, WritesItsKeys) { ExpectWritten(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Submarine, SubmarineCommandsTest,
    ::testing::Values(
        CommandCase{"Start", "submarine_map_start", [] { return std::make_shared<SubmarineMapStartOperation>(3); },
            R"("id":3)"},
        CommandCase{"StartOfMapZero", "submarine_map_start", [] { return std::make_shared<SubmarineMapStartOperation>(0); },
            ""},
        CommandCase{"EndWritesTheObjectsAsJsonText", "submarine_map_end",
            [] {
                return std::make_shared<SubmarineMapEndOperation>(120, 30, 45, true, Counts{{"fish", 3}, {"coin", 10}},
                    Counts{{"fish", 5}}, Ids{1, 4, 2}, Ids{7});
            },
            R"("dist":120,"batt":30,"taps":45,"objs":"{\"fish\":3,\"coin\":10}","generated":"{\"fish\":5}",)"
            R"("patterns":"1,4,2","bottom_patterns":"7")"},
        CommandCase{"EndOfAnEmptyFailedRun", "submarine_map_end",
            [] { return std::make_shared<SubmarineMapEndOperation>(0, 0, 0, false, Counts{}, Counts{}, Ids{}, Ids{}); },
            R"("objs":"{}","generated":"{}","patterns":"","bottom_patterns":"","cheater":1)"},
        CommandCase{"Upgrade", "submarine_upgrade", [] { return std::make_shared<SubmarineUpgradeElementOperation>(4); },
            R"("p":4)"}),
    CaseName);

} // namespace
