/*
 * Narrows the shared cell view's data to the party types and decides where a boost's line may run
 * on.
 */
#include "UI/Screens/Party/Forest/PartyForestFieldCellView.h"

#include "User/Offers/Party/PartyForestFieldCell.h"
#include "User/Offers/Party/UserPartyForest.h"

// The boost itself is not looked at, and a view without a cell counts as passable.
bool PartyForestFieldCellView::CanPassNextByBoost(const std::shared_ptr<Item>& /*boost*/) const
{
    return FieldCell == nullptr || !FieldCell->IsRock();
}

PartyForestFieldCell* PartyForestFieldCellView::PartyFieldCell() const
{
    return dynamic_cast<PartyForestFieldCell*>(FieldCell);
}

UserPartyForest* PartyForestFieldCellView::PartyForest() const { return dynamic_cast<UserPartyForest*>(Data()); }
