/*
 * Works out which views a boost reaches by mixing two structures: it follows the neighbour links
 * between the model cells, then looks up each neighbour's view by server column and row. The boost
 * is first turned into a number by comparing it with the three boosts of the field's game data,
 * and that number selects the pattern. Without a target view, or with a boost that matches none of
 * the three, the list is empty.
 */
#include "UI/Screens/MiniGames/ForestGame/GamePlay/CombinationBuilder.h"

#include "Static/Items/Item.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestFieldCellView.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameFieldView.h"
#include "User/MiniGames/ForestField.h"
#include "User/MiniGames/ForestFieldCell.h"
#include "User/MiniGames/IForestGameData.h"

namespace {

// Items match by Id, so two separate objects for one item are equal; null matches nothing, not
// even another null.
bool SameBoost(const std::shared_ptr<Item>& a, const std::shared_ptr<Item>& b)
{
    return a != nullptr && b != nullptr && a->Id == b->Id;
}

// One lawnmower walk from the target's neighbour in one direction.
void Walk(ForestFieldCell* start, ForestFieldCell* ForestFieldCell::*next, const ForestGameFieldView& fieldView,
    const std::shared_ptr<Item>& boost, bool forBlink, std::vector<ForestFieldCellView*>& affected)
{
    // The walk begins at the neighbour, so the target itself is not in the result.
    for (ForestFieldCell* cell = start != nullptr ? start->*next : nullptr; cell != nullptr; cell = cell->*next) {
        ForestFieldCellView* view = fieldView.GetCellByServerColRow(cell->ServerCol, cell->ServerRow);
        if (view == nullptr || view->FieldCell == nullptr || view->FieldCell->IsRock()) {
            return;
        }
        // An emptied cell is only left out of the list; the walk goes on past it.
        if (!(forBlink && view->FieldCell->IsEmpty())) {
            affected.push_back(view);
        }
        // Tested after the cell was added, so the bush that stops the mower is still hit: with Hp
        // 1, 2, 1 in its path, the first two cells are taken and the third is not.
        if (!view->CanPassNextByBoost(boost)) {
            return;
        }
    }
}

} // namespace

int CombinationBuilder::BoostNumber(const IForestGameData* data, const std::shared_ptr<Item>& boost)
{
    if (data == nullptr || boost == nullptr) {
        return 0;
    }
    // Tested in order, so an item set in two slots gets the lower number.
    if (SameBoost(boost, data->Boost1Item())) {
        return 1;
    }
    if (SameBoost(boost, data->Boost2Item())) {
        return 2;
    }
    if (SameBoost(boost, data->Boost3Item())) {
        return 3;
    }
    return 0;
}

std::vector<ForestFieldCellView*> CombinationBuilder::GetAffectedByCombination(ForestFieldCellView* cellView,
    const ForestGameFieldView& fieldView, const std::shared_ptr<Item>& boost, bool forBlink)
{
    std::vector<ForestFieldCellView*> affected;
    if (cellView == nullptr) {
        return affected;
    }
    const IForestGameData* data = fieldView.Field() != nullptr ? fieldView.Field()->CurrentForest : nullptr;
    ForestFieldCell* target = cellView->FieldCell;
    switch (BoostNumber(data, boost)) {
    case 1:
        affected.push_back(cellView);
        break;
    case 2:
        Walk(target, &ForestFieldCell::UpCell, fieldView, boost, forBlink, affected);
        Walk(target, &ForestFieldCell::DownCell, fieldView, boost, forBlink, affected);
        break;
    case 3:
        if (target == nullptr) {
            break;
        }
        for (ForestFieldCell* cell : {target->UpCell, target->UpRightCell, target->RightCell, target->DownRightCell,
                 target->DownCell, target->DownLeftCell, target->LeftCell, target->UpLeftCell}) {
            ForestFieldCellView* view =
                cell != nullptr ? fieldView.GetCellByServerColRow(cell->ServerCol, cell->ServerRow) : nullptr;
            // A rock or a neighbour without a view drops out alone; the other directions are still
            // checked.
            if (view == nullptr || view->FieldCell == nullptr || view->FieldCell->IsRock()) {
                continue;
            }
            if (!(forBlink && view->FieldCell->IsEmpty())) {
                affected.push_back(view);
            }
        }
        break;
    default:
        break;
    }
    return affected;
}
