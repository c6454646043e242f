#pragma once
// The party forest's board: the shared forest field filled from the party's
// record, with party cells and its own event for changes of its cells.

#include "User/MiniGames/ForestField.h"

#include "engine/core/Event.h"

class PartyForestFieldCell;
class UserPartyForest;
struct PartyForestData;

class PartyForestField : public ForestField {
public:
    explicit PartyForestField(UserPartyForest* partyForest);

    UserPartyForest* const PartyForest;
    // After a change of the cells; true when the field moved by a block.
    engine::Event<bool> OnCellsUpdated;

    using ForestField::Update;
    void Update(const PartyForestData* data);
    void OnUpdate(bool wasShift) override;
    PartyForestFieldCell* PartyCell(int index) const;

protected:
    std::unique_ptr<ForestFieldCell> CreateCell(int col, int row, int serverCol, int serverRow) override;
    void LinkCell(ForestFieldCell& cell, int index, bool force) override;
};
