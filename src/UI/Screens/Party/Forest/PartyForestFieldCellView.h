#pragma once
// A cell view of the party board: the line of tool 2 runs on through cells of
// any health and stops only at a rock.

#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestFieldCellView.h"

class PartyForestFieldCell;
class UserPartyForest;

class PartyForestFieldCellView : public ForestFieldCellView {
public:
    bool CanPassNextByBoost(const std::shared_ptr<Item>& boost) const override;
    // None while the view shows no party cell.
    PartyForestFieldCell* PartyFieldCell() const;
    UserPartyForest* PartyForest() const;
};
