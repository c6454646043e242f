/*
 * Maintains the sliding window over the forest field. A server record first settles the last
 * column, scrolling the content if it moved, and then every cell is placed, filled and linked
 * before reachability is worked out. That order is required, because reachability walks the links
 * and reads the neighbours' content. Local changes enter through OnUserUpdate, which repeats only
 * the reachability part and the event.
 */
#include "User/MiniGames/ForestField.h"

#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGameForestPlayer.h"
#include "User/MiniGames/CurrentForest.h"
#include "User/MiniGames/ForestFieldCell.h"
#include "User/MiniGames/GlobalMiniGames.h"
#include "User/MiniGames/IForestGameData.h"

ForestField::ForestField(IForestGameData* currentForest) : CurrentForest(currentForest)
{
    Cells.resize(CELLS_COUNT);
}

ForestField::~ForestField() = default;

void ForestField::Update(const ServerMiniGameForestPlayer* data)
{
    if (data == nullptr) {
        return;
    }
    const bool wasShift = TakeLastColl(data->LastColl);
    const ServerMiniGameForestFieldCells* cells = data->Cells ? &*data->Cells : nullptr;
    // The window is processed even when the record has no cells, so positions and links still
    // follow the new last column.
    ApplyToWindow(wasShift, [cells](ForestFieldCell& cell) { cell.Update(cells); });
}

bool ForestField::TakeLastColl(const std::optional<int>& lastColl)
{
    bool wasShift = false;
    // No server column lies before -1 (nothing generated); such a value is not
    // a position and would run the column arithmetic out of range.
    if (lastColl && *lastColl >= -1) {
        // Going from -1 to 23 is the first fill and not a scroll. Going from 23 to 31 scrolls, and
        // a repeated 31 does not. The scroll is one block whatever the difference.
        wasShift = LastColl >= 1 && LastColl != *lastColl;
        LastColl = *lastColl;
    }
    if (wasShift) {
        Shift();
    }
    return wasShift;
}

void ForestField::ApplyToWindow(bool wasShift, const std::function<void(ForestFieldCell&)>& apply)
{
    bool dirty = false;
    for (int column = 0; column < MAX_COLUMNS; ++column) {
        // With LastColl 31, local column 0 is server column 8 and local column 23 is server column
        // 31. Server rows count from 1, local rows from 0.
        const int serverColumn = LastColl - (MAX_COLUMNS - 1) + column;
        for (int row = 0; row < NUM_ROWS; ++row) {
            auto& cell = Cells[column * NUM_ROWS + row];
            if (cell == nullptr) {
                cell = CreateCell(column, row, serverColumn, row + 1);
            } else {
                cell->UpdatePos(column, row, serverColumn, row + 1);
            }
            apply(*cell);
            dirty = dirty || cell->IsDirty();
        }
    }
    if (dirty) {
        // One changed cell can open or close a path to cells far from it, so every cached answer
        // is dropped.
        for (const auto& cell : Cells) {
            cell->NeedUpdateCanUse = true;
        }
    }
    // Linking needs a loop of its own, because a cell's right-hand neighbours do not exist yet
    // while the first loop is creating it.
    for (int index = 0; index < CELLS_COUNT; ++index) {
        LinkCell(*Cells[index], index, wasShift);
    }
    CurrentColumn = CalculateCurrentColumn();
    if (dirty) {
        OnUpdate(wasShift);
    }
}

std::unique_ptr<ForestFieldCell> ForestField::CreateCell(int col, int row, int serverCol, int serverRow)
{
    return std::make_unique<ForestFieldCell>(col, row, serverCol, serverRow, this);
}

void ForestField::LinkCell(ForestFieldCell& cell, int index, bool force) { UpdateLink(cell, index, force); }

void ForestField::Shift()
{
    // Going upwards, each cell is read before it is overwritten: 40 goes to 0, and 80 goes to 40
    // only after 40 has been moved. Slots 80 to 119 have no successor and are emptied once copied.
    for (int index = ONE_PATTERN_COUNT; index < CELLS_COUNT; ++index) {
        auto& from = Cells[index];
        auto& to = Cells[index - ONE_PATTERN_COUNT];
        if (from == nullptr || to == nullptr) {
            continue;
        }
        // The server position travels with the content, so after a step of eight columns
        // ApplyToWindow finds it already correct.
        to->UpdatePos(from->Col - NUM_COLS, from->Row, from->ServerCol, from->ServerRow);
        // The content moves as it stands: passed through the server's rules, a
        // destination the player had changed would refuse the grass arriving on it.
        to->CopyContentFrom(*from);
        if (index >= 2 * ONE_PATTERN_COUNT) {
            from->MakeDefault();
            from->InvalidateUserChanges();
        }
    }
}

void ForestField::UpdateLink(ForestFieldCell& cell, int index, bool force)
{
    // Cell objects stay in their slots and only content moves, so existing links remain valid and
    // are rebuilt only on request.
    if (!force && cell.HasLinks()) {
        return;
    }
    // The order must match LINKS_ARRAY, since the two are paired by index.
    ForestFieldCell** links[] = {&cell.UpCell, &cell.UpRightCell, &cell.RightCell, &cell.DownRightCell,
        &cell.DownCell, &cell.DownLeftCell, &cell.LeftCell, &cell.UpLeftCell};
    for (std::size_t k = 0; k < LINKS_ARRAY.size(); ++k) {
        const int offset = LINKS_ARRAY[k];
        const int neighbour = index + offset;
        bool none = neighbour < 0 || neighbour >= static_cast<int>(Cells.size());
        // A step down from the bottom row lands on the next column's top row, and a step up the other way.
        if (offset == DOWN_RIGHT || offset == DOWN || offset == DOWN_LEFT) {
            // From index 4, the bottom of column 0, a step down gives 5, the top of column 1, and
            // 5 % 5 == 0 rejects it. From 5, a step up gives 4, and (4 + 1) % 5 == 0 rejects that.
            none = none || neighbour % NUM_ROWS == 0;
        } else if (offset == UP || offset == UP_RIGHT || offset == UP_LEFT) {
            none = none || (neighbour > 0 && (neighbour + 1) % NUM_ROWS == 0);
        }
        *links[k] = none ? nullptr : Cells[neighbour].get();
    }
}

int ForestField::CalculateCurrentColumn()
{
    int column = 0;
    for (const auto& cell : Cells) {
        // Cells are visited column by column, so the last hit is the rightmost. Passing true also
        // stores negative answers, which ends the recalculation for each cell visited.
        if (cell != nullptr && cell->IsCanUse(nullptr, true)) {
            column = cell->Col;
        }
    }
    return column;
}

ForestFieldCell* ForestField::GetCellByColRow(int col, int row) const
{
    const int index = row + col * NUM_ROWS;
    if (col < 0 || row < 0 || row >= NUM_ROWS || index >= static_cast<int>(Cells.size())) {
        return nullptr;
    }
    return Cells[index].get();
}

void ForestField::OnUpdate(bool wasShift)
{
    // Only a CurrentForest room has an offer to report with; any other game data behind the
    // interface raises no event here.
    if (const auto* room = dynamic_cast<const ::CurrentForest*>(CurrentForest)) {
        GlobalMiniGames::TriggerEventOnForestCellsUpdate(room->Offer(), wasShift);
    }
}

// The event goes out even if no cell is dirty, unlike after a server record.
void ForestField::OnUserUpdate()
{
    for (const auto& cell : Cells) {
        if (cell != nullptr) {
            cell->NeedUpdateCanUse = true;
        }
    }
    CurrentColumn = CalculateCurrentColumn();
    OnUpdate(false);
}
