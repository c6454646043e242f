// The development server's energy contracts of a story island: one contract
// per slot from the island's own catalogue, paid from the island's and the
// farm's stocks, collected into the player's story energy.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace devserver_wire;

// Island 101 has four energy slots, of which the player has bought three.
// Slot 1 runs 60 s on two shovels (item 70, a story item) and one of item 10
// (a farm item) for 5 energy; its speed-up costs 3 crystals or its advert
// point 9. Slot 2 runs for another 300 s and costs 1000 crystals to speed up.
// Slot 3 needs 50 shovels; slot 4 needs nothing. The player holds 5 shovels
// on the island, 3 of item 10, 20 crystals and 10 story energy; slot 4 sells
// for 5 crystals.
class DevServerEnergyContractTest : public DevServerMapTest {
protected:
    static constexpr int SHOVEL = 70;
    static constexpr std::int64_t UNIT_TIME = 300;

    void SetUp() override
    {
        Start = WallSecondsNow();
        Edit(Server.DataFolder() / "player.json", [this](Json& player) {
            player["maps"]["101"]["energy_slots"]["2"] = {{"energy", Start + 300}, {"advert_id", 4}};
            player["story_items"]["101"] = {{std::to_string(SHOVEL), 5}};
            player["items"]["10"] = 3;
            player["items"]["2"] = 20;
            // 10 of 20 units grown back, one every 300 s.
            player["info"].update({{"energy", Start - 10 * UNIT_TIME}, {"maxenrg", 20}, {"tmenrg", UNIT_TIME}, {"addenrg", 0}});
            player["expdtn"]["slots"] = 3;
        });
        Edit(Server.DataFolder() / "static" / "expedition.json",
            [](Json& expedition) { expedition["buy_slots"]["4"] = {{"id", 2}, {"cnt", 5}}; });
        std::ofstream(Server.DataFolder() / "static" / "island_101.json", std::ios::binary | std::ios::trunc) << R"({
            "energy_contracts": {
                "1": {"tm": 60, "energy": 5, "speedup": 3, "speedup_advert_id": 9,
                      "in_items": [{"id": 70, "cnt": 2}, {"id": 10, "cnt": 1}]},
                "2": {"tm": 100, "energy": 7, "speedup": 1000, "in_items": []},
                "3": {"tm": 100, "energy": 7, "speedup": 1, "in_items": [{"id": 70, "cnt": 50}]},
                "4": {"tm": 100, "energy": 7, "speedup": 1, "in_items": []}}})";
        DevServerMapTest::SetUp();
    }

    static Json Slot(int slotId) { return {{"id", 101}, {"sid", slotId}}; }
    Json Accepted(const std::string& action, const Json& request)
    {
        const Json answer = Command(action, request);
        EXPECT_FALSE(answer.contains("error")) << action << ": " << answer.dump();
        return Changed(answer);
    }
    Json Slots() { return Record()["maps"]["101"]["energy_slots"]; }
    // The parts of the record the commands change.
    Json Stocks()
    {
        const Json record = Record();
        return {record["maps"]["101"], record["items"], record["story_items"], record["info"]["energy"],
            record["expdtn"]};
    }

    std::int64_t Start = 0;
};

TEST_F(DevServerEnergyContractTest, AContractRunsOnTheIslandsItemsAndIsCollectedIntoStoryEnergy)
{
    Json changed = Accepted("story_energy_start_contract", Slot(1));
    EXPECT_EQ(changed["story_items"]["101"][std::to_string(SHOVEL)], 3);
    EXPECT_EQ(changed["items"]["10"], 2) << "the farm item is taken from the farm";
    EXPECT_NEAR(changed["maps"]["101"]["energy_slots"]["1"]["energy"].get<double>(),
        static_cast<double>(WallSecondsNow() + 60), 2.0);
    EXPECT_EQ(Slots()["2"]["advert_id"], 4) << "the other slot is untouched";

    changed = Accepted("story_energy_speedup_contract", Slot(1));
    EXPECT_EQ(changed["items"]["2"], 17);
    EXPECT_NEAR(Slots()["1"]["energy"].get<double>(), static_cast<double>(WallSecondsNow()), 2.0);

    changed = Accepted("story_energy_end_contract", Slot(1));
    // The energy's empty moment moves back by a unit time for each unit collected.
    EXPECT_EQ(changed["info"]["energy"], Start - 15 * UNIT_TIME);
    EXPECT_FALSE(Slots().contains("1")) << "the slot is free again";
    EXPECT_EQ(Record()["info"]["energy"], Start - 15 * UNIT_TIME);

    Json request = Slot(1);
    request["adp_id"] = 9;
    Accepted("story_energy_start_contract", Slot(1));
    changed = Accepted("story_energy_speedup_contract", request);
    EXPECT_EQ(changed["items"]["2"], 17) << "the contract's own advert pays";
    changed = Accepted("story_energy_end_contract", Slot(1));
    EXPECT_EQ(changed["info"]["energy"], Start - 20 * UNIT_TIME);
    EXPECT_EQ(changed["info"]["addenrg"], 0) << "the gain fitted under the maximum";
}

TEST_F(DevServerEnergyContractTest, ASlotRunsContractsOnceItIsBought)
{
    EXPECT_TRUE(Command("story_energy_start_contract", Slot(4)).contains("error"));
    EXPECT_FALSE(Slots().contains("4"));
    EXPECT_EQ(Accepted("expdtnbuyslot", Json::object())["expdtn"]["slots"], 4);
    const Json changed = Accepted("story_energy_start_contract", Slot(4));
    EXPECT_TRUE(changed["maps"]["101"]["energy_slots"].contains("4"));
}

TEST_F(DevServerEnergyContractTest, ARefusedCommandChangesNothing)
{
    Json otherAdvert = Slot(2);
    otherAdvert["adp_id"] = 9;
    const std::vector<std::pair<const char*, std::pair<const char*, Json>>> refused = {
        {"no island", {"story_energy_start_contract", Json{{"sid", 1}}}},
        {"unknown slot", {"story_energy_start_contract", Slot(5)}},
        {"slot not bought", {"story_energy_start_contract", Slot(4)}},
        {"busy slot", {"story_energy_start_contract", Slot(2)}},
        {"missing items", {"story_energy_start_contract", Slot(3)}},
        {"running end", {"story_energy_end_contract", Slot(2)}},
        {"free end", {"story_energy_end_contract", Slot(1)}},
        {"too few crystals", {"story_energy_speedup_contract", Slot(2)}},
        {"another contract's advert", {"story_energy_speedup_contract", otherAdvert}},
        {"free speed-up", {"story_energy_speedup_contract", Slot(1)}},
    };
    const Json before = Stocks();
    for (const auto& [name, command] : refused) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Command(command.first, command.second).contains("error"));
    }
    EXPECT_EQ(Stocks(), before);
}

} // namespace
