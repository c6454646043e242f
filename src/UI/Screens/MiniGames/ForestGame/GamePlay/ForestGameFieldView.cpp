/*
 * Builds and maintains the list of cell views behind the scrolling board. Init stores where the
 * data comes from and starts DrawField, which fills the slots over as many frames as the time
 * budget needs, so readers must accept slots that are still empty. OnUpdate then moves columns
 * that slid past the left edge to the right end and adds them to TotalShiftedColumnsCount, which
 * the mouse controller subtracts when it turns a point into a column. The remaining methods look
 * views up by position or pass changes on to them.
 */
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameFieldView.h"

#include "Game.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestFieldCellView.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGame.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameView.h"
#include "User/MiniGames/ForestField.h"
#include "User/MiniGames/ForestFieldCell.h"
#include "User/MiniGames/IForestGameData.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <chrono>
#include <functional>

namespace {

// 24 columns of 5 rows, so 120 slots.
constexpr int CELLS = ForestGameFieldView::MAX_COLUMNS * ForestGameFieldView::NUM_ROWS;

} // namespace

engine::Promise<void> ForestGameFieldView::Init(ForestGameView* gameView)
{
    GameView = gameView;
    const IForestGameData* data = gameView != nullptr ? gameView->Data() : nullptr;
    // Without data the field stays null and the board is still built, with views that have no
    // model behind them.
    _field = data != nullptr ? data->Field() : nullptr;
    return DrawField();
}

void ForestGameFieldView::BuildCell(int index)
{
    // Slots run down a column first: index 13 gives column 2 and row 3.
    const int column = index / NUM_ROWS;
    const int row = index - column * NUM_ROWS;
    // A slot beyond the end of the field's list gets a null model, so a short field still yields a
    // full grid.
    ForestFieldCell* cell = _field != nullptr && index < static_cast<int>(_field->Cells.size())
        ? _field->Cells[static_cast<std::size_t>(index)].get()
        : nullptr;
    engine::GameObject& object = cellTemplate->Instantiate(&cellsLayer->GetGameObject());
    auto* view = object.GetComponent<ForestFieldCellView>();
    if (view == nullptr) {
        view = &object.AddComponent<ForestFieldCellView>();
    }
    view->Init(column, row, cell, this);
    if (view->topClip != nullptr && inactiveLayer != nullptr) {
        view->topClip->GetGameObject().SetParent(&inactiveLayer->GetGameObject(), true);
    }
    CellViews[static_cast<std::size_t>(index)] = engine::Handle<ForestFieldCellView>(view);
}

engine::Promise<void> ForestGameFieldView::DrawField()
{
    for (engine::RectTransform* layer : {cellsLayer, inactiveLayer}) {
        if (layer != nullptr) {
            Utils::RemoveAllChilds(layer->GetGameObject());
        }
    }
    // All slots exist from the start as empty handles. A lookup during the build therefore reads
    // null for a cell that is not there yet, and BuildCell can assign by index.
    CellViews.assign(static_cast<std::size_t>(CELLS), {});
    if (!cellTemplate || cellsLayer == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    const float budget = 1.0f / static_cast<float>(Game::LOAD_MAP_TARGET_FPS);
    engine::Handle<ForestGameFieldView> self(this);
    engine::Promise<void> done;
    // One step per cell; once this frame's building has used the budget, the
    // rest waits for the next frame.
    auto step = std::make_shared<std::function<void(int)>>();
    *step = [self, budget, done, weakStep = std::weak_ptr<std::function<void(int)>>(step)](int index) mutable {
        const auto started = std::chrono::steady_clock::now();
        for (; index < CELLS; ++index) {
            // Looked up again for each cell, since the component may be destroyed between two
            // frames.
            ForestGameFieldView* view = self.Get();
            if (view == nullptr) {
                // The board closed while it was being built: nothing is left to wait for.
                done.Resolve();
                return;
            }
            view->BuildCell(index);
            const std::chrono::duration<float> spent = std::chrono::steady_clock::now() - started;
            // The time is checked after a cell is built, so each frame makes progress even if one
            // cell uses the whole budget. The last cell never waits for another frame and goes
            // straight to Resolve.
            if (index + 1 < CELLS && spent.count() >= budget) {
                auto next = weakStep.lock();
                Utils::NextFrame().Done([next, index] {
                    if (next) {
                        (*next)(index + 1);
                    }
                });
                return;
            }
        }
        done.Resolve();
    };
    (*step)(0);
    // The chain holds its own step until the last cell is built.
    return done.Then([step] {});
}

ForestFieldCellView* ForestGameFieldView::At(int slot) const
{
    // Null covers both a slot out of range and a view that is not built or already destroyed, so
    // callers need one check.
    if (slot < 0 || slot >= static_cast<int>(CellViews.size())) {
        return nullptr;
    }
    return CellViews[static_cast<std::size_t>(slot)].Get();
}

void ForestGameFieldView::OnUpdate()
{
    if (GameView == nullptr || CellViews.size() != static_cast<std::size_t>(CELLS)) {
        return;
    }
    const float edge = GameView->NullGlobalPoint().x;
    int i = 0;
    // Looks at the top cell of each column and counts columns until the first one whose centre has
    // not passed the edge. An empty slot neither counts nor ends the search.
    for (int slot = 0; slot < CELLS; slot += NUM_ROWS) {
        ForestFieldCellView* view = At(slot);
        if (view == nullptr) {
            continue;
        }
        if (view->GetWorldCenter().x < edge) {
            ++i;
        } else {
            break;
        }
    }
    if (i <= 0) {
        return;
    }
    i = std::min(i, MAX_COLUMNS);
    const int n = NUM_ROWS * i;
    // Both loops below overwrite the shared list, so they read from this copy.
    const auto before = CellViews;
    // Columns and places as they stand before anything moves.
    std::vector<int> columns(before.size(), 0);
    std::vector<float> places(before.size(), 0);
    for (std::size_t slot = 0; slot < before.size(); ++slot) {
        if (ForestFieldCellView* view = before[slot].Get()) {
            columns[slot] = view->Col;
            places[slot] = engine::RectTransform::Ensure(view->GetGameObject()).AnchoredPosition().x;
        }
    }
    // The surviving columns move to the front. With i = 2, slots 10 to 119 become 0 to 109 and
    // each Col drops by 2, while their place on the layer stays as it was.
    for (int slot = n; slot < CELLS; ++slot) {
        CellViews[static_cast<std::size_t>(slot - n)] = before[static_cast<std::size_t>(slot)];
        if (ForestFieldCellView* view = before[static_cast<std::size_t>(slot)].Get()) {
            view->Col -= i;
            view->OnCellUpdate();
        }
    }
    // The columns that left fill the freed end. With i = 2, old slot 0 goes to slot 110, takes the
    // Col that slot had before, and lands two widths to the right of where that slot's view stood.
    for (int k = 0; k < n; ++k) {
        const auto slot = static_cast<std::size_t>(CELLS - n + k);
        CellViews[slot] = before[static_cast<std::size_t>(k)];
        if (ForestFieldCellView* view = before[static_cast<std::size_t>(k)].Get()) {
            view->Col = columns[slot];
            view->SetX(places[slot] + static_cast<float>(ForestFieldCellView::WIDTH * i));
        }
    }
    TotalShiftedColumnsCount += i;
}

void ForestGameFieldView::OnCellsUpdated(bool wasShift)
{
    for (int slot = 0; slot < static_cast<int>(CellViews.size()); ++slot) {
        ForestFieldCellView* view = At(slot);
        if (view == nullptr) {
            continue;
        }
        if (wasShift && view->FieldCell != nullptr && _field != nullptr) {
            // After a shift a view takes the model 8 columns before its present one, wrapping at
            // 24: column 10 becomes 2, and column 3 becomes 19. Without a shift the models stay
            // bound and the views are only refreshed.
            int col = view->FieldCell->Col - NUM_COLS;
            if (col < 0) {
                col += MAX_COLUMNS;
            }
            view->SetCell(_field->GetCellByColRow(col, view->Row));
        }
        view->OnCellUpdate();
    }
}

void ForestGameFieldView::OnUserUpdate()
{
    for (const auto& handle : CellViews) {
        if (ForestFieldCellView* view = handle.Get()) {
            view->OnUserUpdate();
        }
    }
}

void ForestGameFieldView::InvalidateUserCellChanges()
{
    for (const auto& handle : CellViews) {
        ForestFieldCellView* view = handle.Get();
        if (view != nullptr && view->FieldCell != nullptr) {
            view->FieldCell->InvalidateUserChanges();
        }
    }
}

ForestFieldCellView* ForestGameFieldView::GetCellByColRow(int col, int row) const
{
    if (col < 0 || row < 0) {
        return nullptr;
    }
    // The column wraps, so column 25 with row 3 reads slot 8. The row does not wrap and must stay
    // below 5, or the slot falls into the next column.
    return At(row + NUM_ROWS * (col % MAX_COLUMNS));
}

ForestFieldCellView* ForestGameFieldView::GetCellByServerColRow(int serverCol, int serverRow) const
{
    // Server coordinates belong to the model and have no fixed relation to a slot, hence the scan.
    for (const auto& handle : CellViews) {
        ForestFieldCellView* view = handle.Get();
        if (view != nullptr && view->FieldCell != nullptr && view->FieldCell->ServerCol == serverCol
            && view->FieldCell->ServerRow == serverRow) {
            return view;
        }
    }
    return nullptr;
}

std::vector<ForestFieldCellView*> ForestGameFieldView::GetCellsByColl(int column) const
{
    std::vector<ForestFieldCellView*> views;
    // The result has five entries, top to bottom, with null for a missing view. Unlike
    // GetCellByColRow, the column is not wrapped.
    for (int slot = column * NUM_ROWS; slot < column * NUM_ROWS + NUM_ROWS; ++slot) {
        views.push_back(At(slot));
    }
    return views;
}

void ForestGameFieldView::SetAllBlocked(bool value)
{
    for (const auto& handle : CellViews) {
        // Reaches only the views built so far.
        if (ForestFieldCellView* view = handle.Get()) {
            view->SetBlock(value);
        }
    }
}
