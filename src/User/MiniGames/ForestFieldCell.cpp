/*
 * Holds one cell's content and decides whether the player can reach it. Server records and local
 * boosts both write the content, and WasAffectedByUser settles which side wins when they disagree.
 * Every content change goes through SetDirty, which also drops the cached reachability. IsCanUse
 * recomputes that on demand by searching through the linked neighbours.
 */
#include "User/MiniGames/ForestFieldCell.h"

#include "Static/Items/Item.h"
#include "User/MiniGames/ForestField.h"
#include "User/MiniGames/ForestRewardType.h"
#include "User/MiniGames/IForestGameData.h"

#include <algorithm>

namespace {

bool SameForestItem(const std::shared_ptr<Item>& a, const std::shared_ptr<Item>& b)
{
    // Two missing items do not count as equal, so a null boost never matches a boost the game
    // lacks.
    return a != nullptr && b != nullptr && a->Id == b->Id;
}

} // namespace

ForestFieldCell::ForestFieldCell(int col, int row, int serverCol, int serverRow, ::ForestField* forestField)
    : Col(col), Row(row), ServerCol(serverCol), ServerRow(serverRow), ForestField(forestField)
{
}

void ForestFieldCell::Update(const ServerMiniGameForestFieldCells* cells)
{
    if (cells == nullptr) {
        return;
    }
    // Records are keyed by server column and then server row, so UpdatePos must have set the
    // position first. A cell the record does not mention keeps its content.
    const auto column = cells->find(ServerCol);
    if (column == cells->end()) {
        return;
    }
    const auto found = column->second.find(ServerRow);
    if (found == column->second.end()) {
        return;
    }
    const auto& record = found->second;
    const ServerMiniGameForestFieldCellReward none;
    const auto& reward = record.Reward ? *record.Reward : none;
    ApplyRecord(record.Type, record.Hp, reward.Type, reward.InItems, reward.OutItems);
}

void ForestFieldCell::ApplyRecord(std::optional<int> type, std::optional<int> hp, std::optional<int> rewardType,
    const std::optional<std::vector<::ItemCount>>& inItems, const std::optional<std::vector<::ItemCount>>& outItems)
{
    if (type && !WasAffectedByUser) {
        CellType = *type;
        SetDirty();
    }
    // While the player's local hits are ahead of the server, the local value wins.
    if (hp && (!WasAffectedByUser || (Hp <= 0 && CellType > ForestCellType::EMPTY) || Hp >= *hp)) {
        Hp = *hp;
        SetDirty();
    }
    if (rewardType) {
        RewardType = *rewardType;
        SetDirty();
    }
    if (inItems) {
        InItems = inItems;
        SetDirty();
    }
    if (outItems) {
        OutItems = outItems;
        // New out items without in items mean the old in items belong to a previous reward, so
        // they are cleared. In items alone leave the out items as they are.
        if (!inItems) {
            InItems.reset();
        }
        SetDirty();
    }
}

ServerMiniGameForestFieldCells ForestFieldCell::DoData() const
{
    ServerMiniGameForestFieldCell record;
    record.Hp = Hp;
    record.Type = CellType;
    record.Reward = ServerMiniGameForestFieldCellReward{RewardType, OutItems, InItems};
    ServerMiniGameForestFieldCells cells;
    // This is the same nested shape that Update reads, holding just this cell under its server
    // position.
    cells[ServerCol][ServerRow] = std::move(record);
    return cells;
}

void ForestFieldCell::CopyContentFrom(const ForestFieldCell& other)
{
    CellType = other.CellType;
    Hp = other.Hp;
    RewardType = other.RewardType;
    InItems = other.InItems;
    OutItems = other.OutItems;
    // The mark moves along, so a local hit still outranks late server values after a scroll.
    // Position and links belong to the slot and are not copied.
    WasAffectedByUser = other.WasAffectedByUser;
    SetDirty();
}

void ForestFieldCell::UpdatePos(int col, int row, int serverCol, int serverRow)
{
    const bool moved = ServerCol != serverCol || ServerRow != serverRow;
    Col = col;
    Row = row;
    ServerCol = serverCol;
    ServerRow = serverRow;
    // Only a new server position counts as a change; a move in local coordinates alone leaves the
    // cell as it was.
    if (moved) {
        SetDirty();
    }
}

bool ForestFieldCell::IsCanUse(std::vector<ForestFieldCell*>* alreadyPassedCells, bool needSave)
{
    if (!NeedUpdateCanUse) {
        return _canUse;
    }
    std::vector<ForestFieldCell*> ownList;
    auto& passed = alreadyPassedCells != nullptr ? *alreadyPassedCells : ownList;
    const auto wasPassed = [&passed](ForestFieldCell* cell) {
        return std::find(passed.begin(), passed.end(), cell) != passed.end();
    };
    if (!wasPassed(this)) {
        passed.push_back(this);
    }
    // A cell without a left neighbour lies on the entry column and is reachable at once. Any other
    // cell needs an empty, reachable neighbour on one of its four sides, so grass right behind a
    // cleared entry cell is reachable, but a cell enclosed by grass is not.
    bool result = LeftCell == nullptr;
    if (!result) {
        for (ForestFieldCell* neighbour : {LeftCell, UpCell, RightCell, DownCell}) {
            // Cells still being searched are skipped, which keeps two empty neighbours from asking
            // each other forever. A neighbour with a settled answer can be used even if it was
            // visited.
            if (neighbour == nullptr || (neighbour->NeedUpdateCanUse && wasPassed(neighbour))) {
                continue;
            }
            if (neighbour->IsEmpty() && neighbour->IsCanUse(&passed, false)) {
                result = true;
                break;
            }
        }
    }
    if (result != _canUse) {
        // The flags are set directly because SetDirty would also raise NeedUpdateCanUse and undo
        // the caching below.
        _dirty = true;
        _querySended = false;
    }
    // A negative answer found inside another cell's search may change once that search is over.
    if (result || needSave) {
        NeedUpdateCanUse = false;
    }
    _canUse = result;
    return result;
}

bool ForestFieldCell::IsLollipop() const { return RewardType == ForestRewardType::LOLLIPOP; }

bool ForestFieldCell::IsTroll() const
{
    // The range test relies on the three troll values being consecutive.
    return RewardType >= ForestRewardType::TROLL_1 && RewardType <= ForestRewardType::TROLL_3;
}

bool ForestFieldCell::IsTrollMale() const
{
    const bool halloween = ForestField != nullptr && ForestField->CurrentForest != nullptr
        && ForestField->CurrentForest->IsHalloween();
    // The Halloween variant swaps the split: there the second and third trolls are male instead of
    // the first.
    if (halloween) {
        return RewardType == ForestRewardType::TROLL_2 || RewardType == ForestRewardType::TROLL_3;
    }
    return RewardType == ForestRewardType::TROLL_1;
}

int ForestFieldCell::TrollType() const { return IsTroll() ? RewardType - 1 : 0; }

bool ForestFieldCell::IsChest() const { return RewardType == ForestRewardType::CHEST; }

void ForestFieldCell::AffectByBoost(const std::shared_ptr<Item>& boostItem)
{
    if (!IsGrass1() && !IsGrass2()) {
        return;
    }
    const IForestGameData* game = ForestField != nullptr ? ForestField->CurrentForest : nullptr;
    if (game == nullptr) {
        return;
    }
    if (SameForestItem(boostItem, game->Boost3Item())) {
        Hp = 0;
    } else if (SameForestItem(boostItem, game->Boost1Item()) || SameForestItem(boostItem, game->Boost2Item())) {
        // Hp 2 takes two such boosts: the first leaves 1, the second leaves 0 and the cell becomes
        // empty. The reward stays in place.
        Hp = Hp > 0 ? Hp - 1 : 0;
    } else {
        // Not one of the game's boosts: nothing to show.
        return;
    }
    if (Hp < 1) {
        CellType = ForestCellType::EMPTY;
    }
    SetDirty();
    // From here on ApplyRecord ignores the server's cell type. Only this cell's reachability was
    // dropped, so the neighbours need ForestField::OnUserUpdate afterwards.
    WasAffectedByUser = true;
}

std::optional<ItemCount> ForestFieldCell::ItemCount() const
{
    if (!OutItems || OutItems->empty()) {
        return std::nullopt;
    }
    return OutItems->front();
}

void ForestFieldCell::SetDirty()
{
    _dirty = true;
    NeedUpdateCanUse = true;
    _querySended = false;
}

void ForestFieldCell::ClearReward()
{
    RewardType = 0;
    InItems.reset();
    OutItems.reset();
    SetDirty();
}

void ForestFieldCell::MakeDefault()
{
    CellType = ForestCellType::EMPTY;
    Hp = 0;
    // ClearReward ends in SetDirty, which covers the type and hit points set above as well.
    // WasAffectedByUser is left alone, so Shift deals with local changes in a separate call.
    ClearReward();
}

bool ForestFieldCell::HasLinks() const
{
    // One link is proof enough, since even a corner cell has three neighbours once linked.
    return UpCell != nullptr || UpRightCell != nullptr || RightCell != nullptr || DownRightCell != nullptr
        || DownCell != nullptr || DownLeftCell != nullptr || LeftCell != nullptr || UpLeftCell != nullptr;
}
