/*
 * Checks the command name and keys that four operations write, with one table row per operation
 * run through a shared parameterised test. Each row holds a factory, so the operation is built
 * when its case runs, and the arguments 3, 2 and 15 differ so that swapped ones would show.
 */
#include "game/Network/Queries/Operations/Api/CommandTable.h"

#include "Network/Queries/Operations/Api/RaceAnimals/AnimalForceOperation.h"
#include "Network/Queries/Operations/Api/RaceAnimals/AnimalInitOperation.h"
#include "Network/Queries/Operations/Api/RaceAnimals/AnimalUpgradeCancelOperation.h"
#include "Network/Queries/Operations/Api/RaceAnimals/AnimalUpgradeOperation.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using RaceAnimalCommandsTest = CommandTableTest;

// The alias gives this table a suite name of its own; the rows below attach by that name.
TEST_P(RaceAnimalCommandsTest, WritesItsKeys) { ExpectWritten(GetParam()); }

INSTANTIATE_TEST_SUITE_P(RaceAnimals, RaceAnimalCommandsTest,
    ::testing::Values(
        CommandCase{"Buy", "raceaniminit", [] { return std::make_shared<AnimalInitOperation>(3); }, R"("id":3)"},
        CommandCase{"Train", "raceanimupgr", [] { return std::make_shared<AnimalUpgradeOperation>(3, 2); },
            R"("id":3,"type":2)"},
        CommandCase{"CancelTraining", "raceanimupgrcalcel",
            [] { return std::make_shared<AnimalUpgradeCancelOperation>(3, 2); }, R"("id":3,"type":2)"},
        CommandCase{"FinishTraining", "raceanimforce", [] { return std::make_shared<AnimalForceOperation>(3, 2, 15); },
            R"("id":3,"type":2,"c":15)"}),
    CaseName);

} // namespace
