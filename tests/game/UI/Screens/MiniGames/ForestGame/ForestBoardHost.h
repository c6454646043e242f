/*
 * Plays the forest board step by step from a test. Feed turns drawn rows into a server record and
 * updates the field in Data, Reward then changes single cells, and Open starts the board on that
 * model. Tick moves time forward, At builds touches, and the moves the board makes end up in the
 * lists of BoardData. Clock, scene, screen and several globals are shared by the whole process, so
 * the constructor sets them up afresh and the destructor takes down the scene and clears the
 * globals it set.
 */
#pragma once
// A forest board on a plain root, for playing it headless: the board's layout
// under a root whose top-left corner is the world point (100, 900), a field
// model fed with drawn rows, a game data object that records the moves sent
// to it, a host window and an input locker. Without a camera a screen point is
// the world point.

#include "Core/Locker.h"
#include "Events/EventController.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGameForestPlayer.h"
#include "Static/Items/Item.h"
#include "UI/Screens/MiniGames/ForestGame/ForestGameLayout.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestFieldCellView.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGame.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameController.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameFieldView.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameView.h"
#include "User/MiniGames/ForestField.h"
#include "User/MiniGames/ForestFieldCell.h"
#include "User/MiniGames/ForestRewardType.h"
#include "User/MiniGames/GlobalMiniGames.h"
#include "User/MiniGames/IForestGameData.h"
#include "User/MiniGames/IForestGameWindow.h"
#include "Utils/Utils.h"

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace foresttest {

// Raises the field's notice as the event's room does.
class BoardField : public ForestField {
public:
    using ForestField::ForestField;
    void OnUpdate(bool wasShift) override { GlobalMiniGames::TriggerEventOnForestCellsUpdate(nullptr, wasShift); }
};

struct SentBoost {
    int ItemId;
    int ServerCol;
    int ServerRow;
    // Engine time of the use, so a test can measure the gap between two boosts.
    double At;
};

// Uses server coordinates, where rows count from 1: model row 0 is recorded as 1.
struct SentReward {
    int ServerCol;
    int ServerRow;
    bool Delete;
};

class BoardData : public IForestGameData {
public:
    BoardData()
    {
        // The boosts get the ids 1781, 1782 and 1783, so Boost(1) of the host is item 1781.
        for (int i = 0; i < 3; ++i) {
            Boosts[static_cast<std::size_t>(i)] = std::make_shared<Item>();
            Boosts[static_cast<std::size_t>(i)]->SetId(1781 + i);
        }
    }

    std::string LockKey() const override { return "ForestMainWindow"; }
    bool IsHalloween() const override { return false; }
    std::string EventName() const override { return "forest"; }
    std::shared_ptr<ForestField> Field() const override { return _field; }
    void SetField(std::shared_ptr<ForestField> field) override { _field = std::move(field); }
    std::string GetGameType() const override { return "forest"; }
    // Without MapAnswer the request succeeds at once and beforeUpdate is not called. With it, the
    // result waits until the test resolves that promise, and beforeUpdate runs at that moment if
    // there is one.
    engine::Promise<void> TryGenerateMap(std::function<void()> beforeUpdate) override
    {
        ++MapRequests;
        if (!MapAnswer) {
            return engine::Promise<void>::Resolved();
        }
        return MapAnswer->Then([beforeUpdate] {
            if (beforeUpdate) {
                beforeUpdate();
            }
        });
    }
    std::shared_ptr<Item> Boost1Item() const override { return Boosts[0]; }
    std::shared_ptr<Item> Boost2Item() const override { return Boosts[1]; }
    std::shared_ptr<Item> Boost3Item() const override { return Boosts[2]; }
    std::vector<std::shared_ptr<Item>> AllBoosts() const override { return {Boosts.begin(), Boosts.end()}; }
    // Only records the move; the cell keeps its type and HP. A test that wants to see the boost's
    // effect has to feed the new rows itself.
    void BoostUse(const std::shared_ptr<Item>& boost, ForestFieldCell& cell, bool) override
    {
        Used.push_back({boost->Id, cell.ServerCol, cell.ServerRow, engine::Time::Now()});
    }
    // A cell without a reward, or with a query already sent, is ignored, so repeated calls do not
    // add a second entry. The notice comes last, so that listeners find the reward already gone.
    void GetRewardFromCell(ForestFieldCell& cell, bool needDelete, bool, engine::Vector3) override
    {
        if (!cell.HaveReward() || cell.IsQuerySended()) {
            return;
        }
        cell.OnQuerySend();
        Rewards.push_back({cell.ServerCol, cell.ServerRow, needDelete});
        cell.ClearReward();
        GlobalMiniGames::TriggerEventOnForestCellsUpdate(nullptr, false);
    }
    // Goes back into the field, whose OnUpdate raises the global notice; this is how a change in
    // the model reaches the board.
    void OnCellsUpdate(bool wasShift) override { _field->OnUpdate(wasShift); }
    // Calls onClose within the same call, as if the player had dismissed the window at once
    // without buying. The caller must cope with the callback running before this returns.
    void OpenNotEnoughWindow(const std::vector<ItemCount>&, std::function<void()> onClose, bool) override
    {
        ++NotEnough;
        if (onClose) {
            onClose();
        }
    }

    std::array<std::shared_ptr<Item>, 3> Boosts;
    // Left empty, map requests finish at once; a test sets a promise here before the request to
    // hold the new map back.
    std::optional<engine::Promise<void>> MapAnswer;
    int MapRequests = 0;
    int NotEnough = 0;
    std::vector<SentBoost> Used;
    std::vector<SentReward> Rewards;

private:
    // The field is handed this object's address, so it belongs to this one instance. The members
    // above are already constructed by then, but the boosts are filled only in the constructor
    // body.
    std::shared_ptr<ForestField> _field = std::make_shared<BoardField>(this);
};

class HostWindow : public IForestGameWindow {
public:
    bool IsGameShow() const override { return true; }
    bool IsCanPlay() const override { return CanPlay; }
    // A test sets this to false to see how the board behaves while its window forbids play.
    bool CanPlay = true;
};

// Five drawn rows, top to bottom, one character a column from local column 0:
// '.' cleared, '#' rock, 'g' grass of 1 HP, 'G' bush of 2 HP, 'B' bush of 3 HP;
// columns not drawn are grass.
using Rows = std::array<std::string, ForestField::NUM_ROWS>;

class ForestBoardHost : public ::testing::Test {
protected:
    static constexpr engine::Vector3 BOARD_CORNER{100, 900, 0};
    static constexpr int LAST_COLL = 23;

    ForestBoardHost()
    {
        // A fixed seed makes random choices repeat from run to run, so a failing board can be
        // played again exactly.
        engine::Random::Seed(164);
        engine::Time::Reset();
        engine::SceneManager::Reset();
        engine::Screen::SetSize(1920, 1080);
        Utils::setMainContainer(&_routines);
        EventController::Create();
        engine::GameObject& lockerObject = engine::GameObject::Create("Locker");
        Lock = &lockerObject.AddComponent<::Locker>();
        Game::Locker = Lock;
        Root = &engine::GameObject::Create("Host");
        auto& rect = engine::RectTransform::Ensure(*Root);
        // The pivot is the top-left corner, so the position set below is that corner. With a size
        // of 1400 by 800 the root reaches from x 100 to 1500 and from y 900 down to 100.
        rect.SetPivot({0, 1});
        rect.SetSizeDelta({1400, 800});
        Root->GetTransform().SetPosition(BOARD_CORNER);
        Layout = ForestGameLayout::Build(*Root, {0, 0});
    }

    ~ForestBoardHost() override
    {
        // The scene goes first, while the routine runner, the locker, Data and Win still exist, so
        // components being removed do not meet a cleared global or a dead object.
        engine::SceneManager::Reset();
        Utils::setMainContainer(nullptr);
        Game::Locker = nullptr;
        engine::Screen::SetSize(0, 0);
    }

    // The model as the server would send it, the last column being server column 23.
    void Feed(const Rows& rows, int lastColl = LAST_COLL)
    {
        ServerMiniGameForestPlayer record;
        record.LastColl = lastColl;
        ServerMiniGameForestFieldCells cells;
        for (int column = 0; column < ForestField::MAX_COLUMNS; ++column) {
            for (int row = 0; row < ForestField::NUM_ROWS; ++row) {
                const std::string& line = rows[static_cast<std::size_t>(row)];
                // Columns past the end of a line count as grass, so a test draws only the part it
                // cares about: "#." is a rock, a cleared cell and then grass to the end.
                const char mark = static_cast<std::size_t>(column) < line.size() ? line[static_cast<std::size_t>(column)] : 'g';
                ServerMiniGameForestFieldCell cell;
                // All marks but '.', '#' and 'g' give type 4, the bush. A mistyped letter
                // therefore becomes a bush with 0 HP and raises no error.
                cell.Type = mark == '.' ? 1 : mark == '#' ? 2 : mark == 'g' ? 3 : 4;
                cell.Hp = mark == 'g' ? 1 : mark == 'G' ? 2 : mark == 'B' ? 3 : 0;
                cell.Reward = ServerMiniGameForestFieldCellReward{0, std::nullopt, std::nullopt};
                // The last column always gets lastColl, and the others count back from it; raising
                // lastColl from 23 to 25 moves each server column up by two. Server rows start at
                // 1, so the top line is row 1.
                cells[lastColl - (ForestField::MAX_COLUMNS - 1) + column][row + 1] = cell;
            }
        }
        record.Cells = cells;
        Data.Field()->Update(&record);
    }

    // Puts a reward under a model cell: a lollipop, a chest, or a troll wanting `wants`.
    ForestFieldCell& Reward(int col, int row, int type, std::vector<ItemCount> wants = {})
    {
        // The cell is used without a check, so Feed has to come first and the position must lie on
        // the board.
        ForestFieldCell& cell = *Data.Field()->GetCellByColRow(col, row);
        cell.RewardType = type;
        cell.OutItems = std::vector<ItemCount>{ItemCount(Prize, 1)};
        if (!wants.empty()) {
            cell.InItems = wants;
        }
        // The fields above are written directly, so the cell has to be marked as changed by hand.
        cell.SetDirty();
        return cell;
    }

    // Draws the board and starts its controller.
    void Open()
    {
        Layout.Game->Init(&Win, &Data).Done();
        Tick(0.016f, 3);
    }

    // The seconds are per frame, not in total: Tick(0.016f, 3) moves the clock by 0.048. Each step
    // is followed by the scene's end of frame, as in a running game.
    void Tick(float seconds, int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            App.Step(seconds);
            engine::SceneManager::EndOfFrame();
        }
    }

    // The view of a model cell; server columns are the model's while the last column is 23.
    ForestFieldCellView* View(int col, int row) const { return Layout.Field->GetCellByServerColRow(col, row + 1); }
    // Dereferenced without a check, so it is meant for use after Open has started the controller.
    ForestGameController& Controller() const { return *Layout.Game->Controller; }
    float ScrollX() const { return Layout.View->scrollableContent->AnchoredPosition().x; }
    // Numbers run from 1 to 3, as in the names Boost1Item to Boost3Item; 0 or 4 would read outside
    // the array.
    std::shared_ptr<Item> Boost(int number) const { return Data.Boosts[static_cast<std::size_t>(number - 1)]; }

    // A pointer at the world centre of a cell view.
    static engine::PointerEventData At(const ForestFieldCellView& view)
    {
        engine::PointerEventData touch;
        const engine::Vector3 centre = view.GetWorldCenter();
        touch.Position = {centre.x, centre.y};
        // Press and current position are the same, so the touch has not moved. A test of dragging
        // changes Position afterwards and leaves PressPosition alone.
        touch.PressPosition = touch.Position;
        return touch;
    }

    // Declared before the routine runner, which takes a reference to it: members are built in this
    // order and destroyed in reverse, so the runner does not outlive the application.
    engine::Application App;
    engine::RoutineRunner _routines{App};
    BoardData Data;
    HostWindow Win;
    ::Locker* Lock = nullptr;
    engine::GameObject* Root = nullptr;
    ForestGameLayout Layout;
    // The one item that Reward puts into a cell's output, so a test can recognise the prize by id
    // 1785.
    std::shared_ptr<Item> Prize = [] {
        auto item = std::make_shared<Item>();
        item->SetId(1785);
        return item;
    }();
};

} // namespace foresttest
