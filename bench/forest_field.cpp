// The forest field on a maze: rock walls across every other column with one
// gap, alternately at the top and the bottom, so the way from the left edge
// winds through the whole field. Timed: applying the player's 24-column record
// that brings a new block (the field shifts by one block and recomputes every
// cell's reachability), and one boost that opens the last wall followed by
// the field's recount after the player's move.

#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGameForestPlayer.h"
#include "Static/Items/Item.h"
#include "User/MiniGames/ForestCellType.h"
#include "User/MiniGames/ForestField.h"
#include "User/MiniGames/ForestFieldCell.h"
#include "User/MiniGames/IForestGameData.h"

#include "engine/json/Mapper.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

// Only the boosts are read by the field.
class BenchForestGame : public IForestGameData {
public:
    BenchForestGame() { Boost->SetId(1); }

    std::string LockKey() const override { return {}; }
    bool IsHalloween() const override { return false; }
    std::string EventName() const override { return "forest"; }
    std::shared_ptr<ForestField> Field() const override { return nullptr; }
    void SetField(std::shared_ptr<ForestField>) override {}
    std::string GetGameType() const override { return "forest"; }
    engine::Promise<void> TryGenerateMap(std::function<void()>) override { return engine::Promise<void>::Resolved(); }
    std::shared_ptr<Item> Boost1Item() const override { return Boost; }
    std::shared_ptr<Item> Boost2Item() const override { return nullptr; }
    std::shared_ptr<Item> Boost3Item() const override { return nullptr; }
    std::vector<std::shared_ptr<Item>> AllBoosts() const override { return {Boost}; }
    void BoostUse(const std::shared_ptr<Item>&, ForestFieldCell&, bool) override {}
    void GetRewardFromCell(ForestFieldCell&, bool, bool, engine::Vector3) override {}
    void OnCellsUpdate(bool) override {}
    void OpenNotEnoughWindow(const std::vector<ItemCount>&, std::function<void()>, bool) override {}

    std::shared_ptr<Item> Boost = std::make_shared<Item>();
};

// The cell of a server column and row (0..4) on the maze: walls on odd
// columns with their gap at the top or the bottom; the last wall's gap is grass.
int MazeType(int column, int row, int lastColumn)
{
    if (column % 2 == 0) {
        return ForestCellType::EMPTY;
    }
    const int gap = column % 4 == 1 ? 0 : 4;
    if (row != gap) {
        return ForestCellType::ROCK;
    }
    return column == lastColumn - 2 ? ForestCellType::GRASS_1 : ForestCellType::EMPTY;
}

ServerMiniGameForestPlayer MazeRecord(int lastColl)
{
    std::string cells;
    for (int column = lastColl - 23; column <= lastColl; ++column) {
        std::string rows;
        for (int row = 0; row < ForestField::NUM_ROWS; ++row) {
            const int type = MazeType(column, row, lastColl);
            rows += (row == 0 ? "" : ", ") + ("\"" + std::to_string(row + 1) + "\"") + R"(: {"type": )"
                + std::to_string(type) + R"(, "hp": )" + std::to_string(type == ForestCellType::GRASS_1 ? 1 : 0)
                + (row == 2 ? R"(, "reward": {"type": 1, "out_items": [{"id": 2, "cnt": 1}]})" : "") + "}";
        }
        cells += (cells.empty() ? "" : ", ") + ("\"" + std::to_string(column) + "\"") + ": {" + rows + "}";
    }
    return engine::json::FromText<ServerMiniGameForestPlayer>(
        R"({"last_coll": )" + std::to_string(lastColl) + R"(, "cell": {)" + cells + "}}")
        .value();
}

void BM_ForestShiftingRecordOnAMaze(benchmark::State& state)
{
    const auto first = MazeRecord(23);
    const auto next = MazeRecord(31);
    BenchForestGame game;
    for (auto _ : state) {
        state.PauseTiming();
        auto field = std::make_unique<ForestField>(&game);
        field->Update(&first);
        state.ResumeTiming();

        field->Update(&next);
        benchmark::DoNotOptimize(field->CurrentColumn);

        state.PauseTiming();
        if (field->LastColl != 31 || field->GetCellByColRow(0, 0)->ServerCol != 8) {
            throw std::logic_error("the field did not shift");
        }
        field.reset();
        state.ResumeTiming();
    }
}

void BM_ForestBoostAndRecount(benchmark::State& state)
{
    const auto record = MazeRecord(23);
    BenchForestGame game;
    ForestField field(&game);
    field.Update(&record);
    ForestFieldCell& gate = *field.GetCellByColRow(21, 0);
    if (!gate.IsGrass1() || field.CurrentColumn != 21) {
        throw std::logic_error("the maze's last wall is not where it should be");
    }
    for (auto _ : state) {
        gate.CellType = ForestCellType::GRASS_1;
        gate.Hp = 1;
        gate.AffectByBoost(game.Boost);
        field.OnUserUpdate();
        benchmark::DoNotOptimize(field.CurrentColumn);
    }
    if (field.CurrentColumn != 23) {
        throw std::logic_error("the opened wall did not bring the last columns in reach");
    }
}

BENCHMARK(BM_ForestShiftingRecordOnAMaze)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ForestBoostAndRecount)->Unit(benchmark::kMicrosecond);

} // namespace
