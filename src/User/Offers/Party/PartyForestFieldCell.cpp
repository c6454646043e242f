/*
 * Turns the party record into one cell's state and back, groups neighbouring cells into balks and
 * boulders, and predicts a tool's effect on grass. Update and DoData both address the record by
 * server column and by a server row counted from 1. The group links are rebuilt from the neighbour
 * pointers by MakeTypeConnections, which the field calls after linking a cell. Links run both
 * ways, Slaves in the master and Master in each slave, so they have to be set and cleared
 * together.
 */
#include "User/Offers/Party/PartyForestFieldCell.h"

#include "Network/Queries/ServerObjects/Party/PartyForestData.h"
#include "Static/Items/Item.h"
#include "User/MiniGames/IForestGameData.h"
#include "User/Offers/Party/PartyForestCellType.h"
#include "User/Offers/Party/PartyForestField.h"
#include "User/Offers/Party/PartyForestRewardType.h"

namespace {

// The element of a column's array for a server row (from 1); none when the array is shorter.
std::optional<int> ServerRowValue(const PartyForestMapData::Columns& columns, int serverCol, int serverRow)
{
    const auto column = columns.find(serverCol);
    // Row 2 of a column with two elements reads index 1; row 3, row 0 and an unknown column give
    // none instead of reading outside the array.
    if (column == columns.end() || serverRow < 1 || serverRow > static_cast<int>(column->second.size())) {
        return std::nullopt;
    }
    return column->second[static_cast<std::size_t>(serverRow - 1)];
}

bool SameTool(const std::shared_ptr<Item>& a, const std::shared_ptr<Item>& b)
{
    // Tools match by item id, so two separate objects of the same item are equal; a missing tool
    // matches nothing, not even another missing one.
    return a != nullptr && b != nullptr && a->Id == b->Id;
}

PartyForestFieldCell* OfKind(ForestFieldCell* cell, int kind)
{
    // A neighbour that is absent or of another class comes out of the cast as null, so border
    // cells need no check of their own.
    auto* party = dynamic_cast<PartyForestFieldCell*>(cell);
    return party != nullptr && party->CellType == kind ? party : nullptr;
}

} // namespace

::PartyForestField* PartyForestFieldCell::PartyForestField() const
{
    return dynamic_cast<::PartyForestField*>(ForestField);
}

void PartyForestFieldCell::Update(const PartyForestData* data)
{
    if (data == nullptr) {
        return;
    }
    std::optional<int> type;
    std::optional<int> hp;
    if (data->Map) {
        type = ServerRowValue(data->Map->Types, ServerCol, ServerRow);
        hp = ServerRowValue(data->Map->Healths, ServerCol, ServerRow);
    }
    const PartyForestMapRewardData* reward = nullptr;
    if (data->Rewards) {
        if (const auto column = data->Rewards->find(ServerCol); column != data->Rewards->end()) {
            if (const auto row = column->second.find(ServerRow); row != column->second.end()) {
                reward = &row->second;
            }
        }
    }
    // Stands in for an absent reward, so that ApplyRecord gets empty members. It has to outlive
    // the call, because given may refer to it.
    const PartyForestMapRewardData none;
    const auto& given = reward != nullptr ? *reward : none;
    ApplyRecord(type, hp, given.Type, given.InItems, given.OutItems);
}

PartyForestData PartyForestFieldCell::DoData() const
{
    PartyForestData data;
    data.Map.emplace();
    // The arrays are positional, so the whole column is filled and only this cell's element is
    // set: server row 3 goes to index 2. The zeros of the other rows mean the record fits this
    // cell alone; another cell of the column would read type 0 from it.
    std::vector<int> types(ForestField::NUM_ROWS, 0);
    std::vector<int> healths(ForestField::NUM_ROWS, 0);
    if (ServerRow >= 1 && ServerRow <= ForestField::NUM_ROWS) {
        types[static_cast<std::size_t>(ServerRow - 1)] = CellType;
        healths[static_cast<std::size_t>(ServerRow - 1)] = Hp;
    }
    data.Map->Types[ServerCol] = std::move(types);
    data.Map->Healths[ServerCol] = std::move(healths);
    PartyForestMapRewardData reward;
    // Type 0 is left out of the record rather than sent as a number.
    if (RewardType != 0) {
        reward.Type = RewardType;
    }
    reward.OutItems = OutItems;
    reward.InItems = InItems;
    data.Rewards.emplace();
    (*data.Rewards)[ServerCol][ServerRow] = std::move(reward);
    return data;
}

void PartyForestFieldCell::MakeTypeConnections()
{
    // A cell that is no longer part of a balk or boulder lets its slaves go, so they do not keep
    // pointing at a master of another kind.
    if (CellType != PartyForestCellType::BALK && CellType != PartyForestCellType::BOULDER
        && CellType != PartyForestCellType::VERT_BALK) {
        ClearSlaves();
        Master = nullptr;
        return;
    }
    std::vector<PartyForestFieldCell*> candidates;
    if (CellType == PartyForestCellType::BALK) {
        if (auto* right = OfKind(RightCell, CellType)) {
            candidates.push_back(right);
        }
    } else if (CellType == PartyForestCellType::VERT_BALK) {
        if (auto* down = OfKind(DownCell, CellType)) {
            candidates.push_back(down);
        }
    } else {
        auto* right = OfKind(RightCell, CellType);
        auto* down = OfKind(DownCell, CellType);
        auto* downRight = OfKind(DownRightCell, CellType);
        // A boulder is a block of two by two cells, and a cell becomes its master only when the
        // other three are boulder cells too. In a lone block that holds for the top-left cell
        // only, as the others lack a right or a lower neighbour of the kind.
        if (right != nullptr && down != nullptr && downRight != nullptr) {
            candidates = {right, down, downRight};
        }
    }
    // The right half of a balk ends here, with no further balk cell to its right, and so keeps the
    // Master its left half gave it.
    if (candidates.empty()) {
        return;
    }
    // Starts a fresh list, so linking the same cell again does not add its slaves twice.
    Slaves.emplace();
    for (PartyForestFieldCell* slave : candidates) {
        Slaves->push_back(slave);
        slave->Master = this;
    }
}

void PartyForestFieldCell::ClearSlaves()
{
    if (!Slaves) {
        return;
    }
    // The back pointers are reset before the list is dropped, because the list is the way to reach
    // them.
    for (PartyForestFieldCell* slave : *Slaves) {
        slave->Master = nullptr;
    }
    Slaves.reset();
}

bool PartyForestFieldCell::IsEmpty() const { return CellType == PartyForestCellType::EMPTY; }

bool PartyForestFieldCell::IsRock() const { return CellType == PartyForestCellType::ROCK; }

bool PartyForestFieldCell::IsGrass1() const { return CellType == PartyForestCellType::GRASS_1; }

bool PartyForestFieldCell::IsGrass2() const { return CellType == PartyForestCellType::GRASS_2; }

bool PartyForestFieldCell::IsLollipop() const
{
    return RewardType == PartyForestRewardType::BLUE_LOLLIPOP || RewardType == PartyForestRewardType::PINK_LOLLIPOP;
}

bool PartyForestFieldCell::IsTroll() const { return TrollType() != 0; }

bool PartyForestFieldCell::IsTrollMale() const { return TrollType() == 1; }

// Gives 1 for a male troll, 2 for a female one and 0 for no troll; the tutor variants count as the
// ordinary ones. IsTroll and IsTrollMale are answered from this number.
int PartyForestFieldCell::TrollType() const
{
    switch (RewardType) {
    case PartyForestRewardType::TROLL_MALE:
    case PartyForestRewardType::TROLL_MALE_TUTOR:
        return 1;
    case PartyForestRewardType::TROLL_FEMALE:
    case PartyForestRewardType::TROLL_FEMALE_TUTOR:
        return 2;
    default:
        return 0;
    }
}

void PartyForestFieldCell::AffectByBoost(const std::shared_ptr<Item>& boostItem)
{
    if (!IsGrass1() && !IsGrass2()) {
        return;
    }
    const IForestGameData* game = ForestField != nullptr ? ForestField->CurrentForest : nullptr;
    const bool tool3 = game != nullptr && SameTool(boostItem, game->Boost3Item());
    const bool hitting
        = game != nullptr && (SameTool(boostItem, game->Boost1Item()) || SameTool(boostItem, game->Boost2Item()));
    // The third tool clears the grass at one go, while the first two take one point each. Grass
    // with Hp 2 drops to 1 and stays; the next hit brings it to 0 and the cell becomes empty.
    if (tool3) {
        Hp = 0;
    } else if (hitting && Hp >= 1) {
        --Hp;
    }
    if (Hp < 1) {
        CellType = PartyForestCellType::EMPTY;
    }
    WasAffectedByUser = true;
    SetDirty();
}

bool PartyForestFieldCell::IsHorizontalBalk() const { return CellType == PartyForestCellType::BALK; }

bool PartyForestFieldCell::IsVerticalBalk() const { return CellType == PartyForestCellType::VERT_BALK; }

bool PartyForestFieldCell::IsBoulder() const { return CellType == PartyForestCellType::BOULDER; }
