/*
 * Hands a party record to the board's cells and makes the board build cells of the party's own
 * kind. CreateCell returns a PartyForestFieldCell, and the unchecked casts in the other methods
 * rely on that. Update settles first whether the field moved, because that answer goes along with
 * the cell updates.
 */
#include "User/Offers/Party/PartyForestField.h"

#include "Network/Queries/ServerObjects/Party/PartyForestData.h"
#include "User/Offers/Party/PartyForestFieldCell.h"
#include "User/Offers/Party/UserPartyForest.h"

PartyForestField::PartyForestField(UserPartyForest* partyForest) : ForestField(partyForest), PartyForest(partyForest) {}

void PartyForestField::Update(const PartyForestData* data)
{
    if (data == nullptr) {
        return;
    }
    const bool wasShift = TakeLastColl(data->LastColl);
    ApplyToWindow(wasShift, [data](ForestFieldCell& cell) { static_cast<PartyForestFieldCell&>(cell).Update(data); });
}

void PartyForestField::OnUpdate(bool wasShift) { OnCellsUpdated.Invoke(wasShift); }

PartyForestFieldCell* PartyForestField::PartyCell(int index) const
{
    if (index < 0 || index >= static_cast<int>(Cells.size())) {
        return nullptr;
    }
    return static_cast<PartyForestFieldCell*>(Cells[static_cast<std::size_t>(index)].get());
}

std::unique_ptr<ForestFieldCell> PartyForestField::CreateCell(int col, int row, int serverCol, int serverRow)
{
    return std::make_unique<PartyForestFieldCell>(col, row, serverCol, serverRow, this);
}

void PartyForestField::LinkCell(ForestFieldCell& cell, int index, bool force)
{
    // The base links the cell first, since the type connections look at its right, down and
    // down-right neighbours.
    ForestField::LinkCell(cell, index, force);
    static_cast<PartyForestFieldCell&>(cell).MakeTypeConnections();
}
