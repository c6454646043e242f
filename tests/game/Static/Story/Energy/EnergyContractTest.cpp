/*
 * Loads an item table with the energy item, reads a contract from JSON and checks that its yield
 * takes its count from the energy field, 7, and not from in_items.
 */
#include "game/User/PlayerFixture.h"

#include "Static/Story/Energy/EnergyContract.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

namespace {

class EnergyContractTest : public test::PlayerFixture {
protected:
    EnergyContractTest() { Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "6": {"id": 6, "#id": "island_add_energy"}}})"}}); }
};

TEST_F(EnergyContractTest, TheYieldIsTheEnergyItemWithTheContractsCount)
{
    auto contract = engine::json::FromText<EnergyContract>(R"({"tm": 60, "energy": 7, "in_items": [{"id": 5, "cnt": 1}]})");
    ASSERT_TRUE(contract.has_value());
    EXPECT_EQ(contract->Energy(), ItemCount(ENERGY, 7));
}

} // namespace
