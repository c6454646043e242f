#pragma once
// A cell of the party forest: the shared forest cell with the party's kinds
// and rewards, the links that join the cells of a balk or a boulder to its
// top-left master, and the party's local prediction of a tool's effect.

#include "User/MiniGames/ForestFieldCell.h"

#include <memory>
#include <optional>
#include <vector>

class PartyForestField;
struct PartyForestData;

class PartyForestFieldCell : public ForestFieldCell {
public:
    using ForestFieldCell::ForestFieldCell;
    using ForestFieldCell::Update;

    // The other cells of the balk or boulder this cell is the master of; none otherwise.
    std::optional<std::vector<PartyForestFieldCell*>> Slaves;
    PartyForestFieldCell* Master = nullptr;

    // None when the cell belongs to another kind of field.
    ::PartyForestField* PartyForestField() const;

    // Applies what the record says of this cell's server column and row.
    void Update(const PartyForestData* data);
    // A record of this cell alone.
    PartyForestData DoData() const;
    void MakeTypeConnections();
    void ClearSlaves();

    bool IsEmpty() const override;
    bool IsRock() const override;
    bool IsGrass1() const override;
    bool IsGrass2() const override;
    bool IsLollipop() const override;
    bool IsTroll() const override;
    bool IsTrollMale() const override;
    int TrollType() const override;
    bool IsChest() const override { return false; }
    void AffectByBoost(const std::shared_ptr<Item>& boostItem) override;

    bool IsBalk() const { return IsHorizontalBalk() || IsVerticalBalk(); }
    bool IsHorizontalBalk() const;
    bool IsVerticalBalk() const;
    bool IsBoulder() const;
};
