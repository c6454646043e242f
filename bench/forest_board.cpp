// The forest board's cell views: building all 120 under the frame budget
// (frames taken and the longest frame), and a scroll by one block whose
// recycling moves 40 views to the right end followed by the server's shift,
// which rebinds every view.

#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGameForestPlayer.h"
#include "Static/Items/Item.h"
#include "UI/Screens/MiniGames/ForestGame/ForestGameLayout.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestFieldCellView.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGame.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameFieldView.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameView.h"
#include "User/MiniGames/ForestField.h"
#include "User/MiniGames/ForestFieldCell.h"
#include "User/MiniGames/IForestGameData.h"
#include "Utils/Utils.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineRunner.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

namespace {

// The board's own application steps its frames; log lines go nowhere.
void Quiet()
{
    // A function-local static, so the sink is added once per process however often the benchmark
    // functions call Quiet().
    static const int quiet = engine::Log::AddSink([](engine::LogLevel, std::string_view) {});
    benchmark::DoNotOptimize(quiet);
}

class BenchBoardData : public IForestGameData {
public:
    std::string LockKey() const override { return {}; }
    bool IsHalloween() const override { return false; }
    std::string EventName() const override { return "forest"; }
    std::shared_ptr<ForestField> Field() const override { return _field; }
    void SetField(std::shared_ptr<ForestField> field) override { _field = std::move(field); }
    std::string GetGameType() const override { return "forest"; }
    engine::Promise<void> TryGenerateMap(std::function<void()>) override { return engine::Promise<void>::Resolved(); }
    std::shared_ptr<Item> Boost1Item() const override { return nullptr; }
    std::shared_ptr<Item> Boost2Item() const override { return nullptr; }
    std::shared_ptr<Item> Boost3Item() const override { return nullptr; }
    std::vector<std::shared_ptr<Item>> AllBoosts() const override { return {}; }
    void BoostUse(const std::shared_ptr<Item>&, ForestFieldCell&, bool) override {}
    void GetRewardFromCell(ForestFieldCell&, bool, bool, engine::Vector3) override {}
    void OnCellsUpdate(bool) override {}
    void OpenNotEnoughWindow(const std::vector<ItemCount>&, std::function<void()>, bool) override {}

private:
    // The field is built with a pointer back to this object, so the object must stay at one
    // address; Board holds it by value and forbids copying.
    std::shared_ptr<ForestField> _field = std::make_shared<ForestField>(this);
};

// Grass everywhere but the middle row, cleared over its first `cleared` columns.
ServerMiniGameForestPlayer Record(int lastColl, int cleared)
{
    ServerMiniGameForestPlayer record;
    record.LastColl = lastColl;
    ServerMiniGameForestFieldCells cells;
    for (int column = 0; column < ForestField::MAX_COLUMNS; ++column) {
        for (int row = 0; row < ForestField::NUM_ROWS; ++row) {
            // Rows count from 0 here, while the record's row keys start at 1, so the cleared
            // middle row 2 is stored under key 3.
            const bool empty = row == 2 && column < cleared;
            ServerMiniGameForestFieldCell cell;
            // Every third diagonal gets type 4 with 2 hp, the rest type 3 with 1 hp. With
            // `cleared` 4, column 3 of row 2 is empty, and column 4 of that row gives 6 % 3 == 0,
            // so type 4. The pattern follows the record's own column, not the server column, so a
            // shifted record changes the content of columns it shares with the previous one.
            cell.Type = empty ? 1 : (column + row) % 3 == 0 ? 4 : 3;
            cell.Hp = empty ? 0 : (column + row) % 3 == 0 ? 2 : 1;
            // The last column written lands exactly on `lastColl`: with 24 columns, 23 gives
            // server columns 0 to 23, and 31 gives 8 to 31.
            cells[lastColl - (ForestField::MAX_COLUMNS - 1) + column][row + 1] = cell;
        }
    }
    record.Cells = cells;
    return record;
}

// Member order matters: Routines takes a reference to App, so App is constructed first and
// destroyed last. The scene and the main container are process-wide, so only one Board may be
// alive at a time.
struct Board {
    engine::Application App;
    engine::RoutineRunner Routines{App};
    BenchBoardData Data;
    ForestGameLayout Layout;

    Board()
    {
        engine::SceneManager::Reset();
        Utils::setMainContainer(&Routines);
        engine::GameObject& root = engine::GameObject::Create("Bench");
        engine::RectTransform::Ensure(root).SetPivot({0, 1});
        Layout = ForestGameLayout::Build(root, {0, 0});
        Layout.Game->CurrentForest = &Data;
        Layout.View->ForestGame = Layout.Game;
        const auto record = Record(23, 4);
        Data.Field()->Update(&record);
    }
    ~Board()
    {
        // Runs before any member is destroyed, so the scene goes while the data and the routine
        // runner it was wired to still exist. The global pointer to Routines is then cleared so
        // that it does not outlive this board.
        engine::SceneManager::Reset();
        Utils::setMainContainer(nullptr);
    }
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // Steps frames until every view exists; the frames taken and the longest, in ms.
    std::pair<int, double> Build()
    {
        bool built = false;
        const auto started = std::chrono::steady_clock::now();
        Layout.Field->Init(Layout.View).Done([&built] { built = true; });
        double longest = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        // The Init call counts as the first frame, and its duration is the starting value of
        // `longest`.
        int frames = 1;
        // The cap ends the loop after 999 steps if the promise never resolves.
        while (!built && frames < 1000) {
            const auto frame = std::chrono::steady_clock::now();
            // The step is a fixed 16 ms of game time; the measured duration is real time and
            // includes the end-of-frame work.
            App.Step(0.016f);
            engine::SceneManager::EndOfFrame();
            longest = std::max(longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frame).count());
            ++frames;
        }
        return {frames, longest};
    }
};

void BM_ForestBoardBuild(benchmark::State& state)
{
    Quiet();
    int frames = 0;
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto board = std::make_unique<Board>();
        state.ResumeTiming();
        const auto [taken, frame] = board->Build();
        // The frame count comes from the last iteration, while `longest` is the maximum over all
        // iterations of the run.
        frames = taken;
        longest = std::max(longest, frame);
        state.PauseTiming();
        board.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    state.counters["longest_frame_ms"] = longest;
}

void BM_ForestBoardScrollWithShift(benchmark::State& state)
{
    Quiet();
    for (auto _ : state) {
        state.PauseTiming();
        auto board = std::make_unique<Board>();
        board->Build();
        // One block of columns has left the board on the left.
        board->Layout.View->scrollableContent->SetAnchoredPosition(
            {-static_cast<float>(ForestField::NUM_COLS * ForestFieldCellView::WIDTH), 0});
        // Server columns 8 to 31, one block past the first record, with no cleared cells. It is
        // built before the clock resumes, so only applying it is timed.
        const auto shifted = Record(23 + ForestField::NUM_COLS, 0);
        state.ResumeTiming();
        // The order is that of a real scroll: the views are recycled for the new position, the
        // model takes the shifted record, and then the views are told that their cells moved.
        board->Layout.Field->OnUpdate();
        board->Data.Field()->Update(&shifted);
        board->Layout.Field->OnCellsUpdated(true);
        state.PauseTiming();
        // Guards the measurement: unless exactly one block was recycled, the timed calls did not
        // do the work this benchmark is about.
        if (board->Layout.Field->TotalShiftedColumnsCount != ForestField::NUM_COLS) {
            state.SkipWithError("the scroll did not recycle one block");
        }
        board.reset();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_ForestBoardBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ForestBoardScrollWithShift)->Unit(benchmark::kMicrosecond);
