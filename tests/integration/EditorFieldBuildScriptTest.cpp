// The built client against the development server, played by an input script
// on the "buildings-field-rows" scenario, whose shop sells the field: a tap on
// the field's card puts the new field (two cells by two) beside the farm's
// fields, its confirm builds it ("objadd") and the next copy follows beside it
// until the menu's cancel. No field stands on another, and the server takes
// what each card showed.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int FIELD_ENTITY = 200;
constexpr int FIELD_SIZE = 2;
// The card's price: 10 coins, 5 more for each field the farm has (the sample's four at first).
constexpr int FIELD_PRICE = 10;
constexpr int FIELD_RISE = 5;
constexpr int SAMPLE_FIELDS = 4;

using Cell = std::pair<int, int>;

// The anchors of the fields on the saved home map.
std::vector<Cell> SavedFields(const engine::json::Value& record)
{
    std::vector<Cell> fields;
    for (const auto& row : record["maps"]["1"]["map"]) {
        if (row.at(1).get<int>() == FIELD_ENTITY) {
            fields.emplace_back(row.at(2).get<int>(), row.at(3).get<int>());
        }
    }
    return fields;
}

std::vector<Cell> Footprint(Cell anchor)
{
    std::vector<Cell> cells;
    for (int dx = 0; dx < FIELD_SIZE; ++dx) {
        for (int dy = 0; dy < FIELD_SIZE; ++dy) {
            cells.emplace_back(anchor.first - dx, anchor.second - dy);
        }
    }
    return cells;
}

// Two fields stand side by side: one a whole field over from the other along x or y.
bool SideBySide(Cell a, Cell b)
{
    const int dx = std::abs(a.first - b.first);
    const int dy = std::abs(a.second - b.second);
    return (dx == FIELD_SIZE && dy == 0) || (dx == 0 && dy == FIELD_SIZE);
}

TEST(EditorFieldBuildScriptTest, ATappedFieldAndItsNextCopyStandBesideTheFarmsFieldsNeverOnThem)
{
    DevServerProcess server;
    server.Start({{"--scenario", "buildings-field-rows"}, {}});
    FarmScriptRun run("editor-field");
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 1\n"
        "tap-ui shopButton\nwait-text shop/title Buildings\nwait 1\n"
        // The field is the tab's first card.
        "tap 110 576\nwait 1.5\n"
        "tap-ui buildingPanel/panelWithButtons/confirm\nwait 2\n"
        "tap-ui buildingPanel/panelWithButtons/confirm\nwait 2\n"
        "tap-ui buildingPanel/panelWithButtons/cancel\nwait 1\nquit\n",
        40, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<std::string> commands = FarmScriptRun::Commands(server);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "objadd"), 2) << "both placements could be confirmed";
    const engine::json::Value record = FarmScriptRun::SavedRecord(server);
    const std::vector<Cell> fields = SavedFields(record);
    ASSERT_EQ(fields.size(), 6U) << record["maps"]["1"]["map"].dump();
    std::ifstream sample(server.DataFolder() / "player.json");
    const int coins = engine::json::Value::parse(sample)["items"]["1"].get<int>();
    EXPECT_EQ(record["items"]["1"].get<int>(),
        coins - (FIELD_PRICE + FIELD_RISE * SAMPLE_FIELDS) - (FIELD_PRICE + FIELD_RISE * (SAMPLE_FIELDS + 1)))
        << "the server takes what the cards showed";

    std::set<Cell> covered;
    for (const Cell& field : fields) {
        for (const Cell& cell : Footprint(field)) {
            EXPECT_TRUE(covered.insert(cell).second) << "two fields share the cell " << cell.first << " " << cell.second;
        }
    }
    for (std::size_t built = fields.size() - 2; built < fields.size(); ++built) {
        const bool beside = std::any_of(fields.begin(), fields.begin() + static_cast<long>(built),
            [&](Cell other) { return SideBySide(fields[built], other); });
        EXPECT_TRUE(beside) << "the new field at " << fields[built].first << " " << fields[built].second
                            << " stands beside one placed before it";
    }
}

} // namespace
