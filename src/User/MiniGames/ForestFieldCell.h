#pragma once
// One cell of the forest field: what stands on it and what it hides, its
// neighbours, and whether it is reachable from the field's left edge through
// empty cells. The field keeps a cell at one list index for its whole life;
// only its positions and content change.

#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGameForestFieldCell.h"
#include "Static/Items/ItemCount.h"
#include "User/MiniGames/ForestCellType.h"

#include <memory>
#include <optional>
#include <vector>

class ForestField;
class Item;

class ForestFieldCell {
public:
    ForestFieldCell(int col, int row, int serverCol, int serverRow, ::ForestField* forestField);
    virtual ~ForestFieldCell() = default;
    ForestFieldCell(const ForestFieldCell&) = delete;
    ForestFieldCell& operator=(const ForestFieldCell&) = delete;

    // Local column 0..23 and row 0..4; the server's column and row (1..5).
    int Col;
    int Row;
    int ServerCol;
    int ServerRow;
    ::ForestField* const ForestField;
    int CellType = ForestCellType::EMPTY;
    int Hp = 0;
    // 0 for none.
    int RewardType = 0;
    std::optional<std::vector<::ItemCount>> InItems;
    std::optional<std::vector<::ItemCount>> OutItems;
    bool NeedUpdateCanUse = true;
    // The player changed the cell locally: the server's type, and its hit points
    // while the local ones are ahead, no longer overwrite it.
    bool WasAffectedByUser = false;

    ForestFieldCell* UpCell = nullptr;
    ForestFieldCell* UpRightCell = nullptr;
    ForestFieldCell* RightCell = nullptr;
    ForestFieldCell* DownRightCell = nullptr;
    ForestFieldCell* DownCell = nullptr;
    ForestFieldCell* DownLeftCell = nullptr;
    ForestFieldCell* LeftCell = nullptr;
    ForestFieldCell* UpLeftCell = nullptr;

    // Applies the record under the cell's server column and row, when there is one.
    void Update(const ServerMiniGameForestFieldCells* cells);
    // The cell's state in the server's shape, keyed by its server column and row.
    ServerMiniGameForestFieldCells DoData() const;
    // Takes another cell's content as it stands, the player's mark included.
    void CopyContentFrom(const ForestFieldCell& other);
    void UpdatePos(int col, int row, int serverCol, int serverRow);
    // Reachable from the left edge through empty cells. A search shares
    // `alreadyPassedCells`; `needSave` keeps a negative answer cached too.
    bool IsCanUse(std::vector<ForestFieldCell*>* alreadyPassedCells = nullptr, bool needSave = false);

    virtual bool IsEmpty() const { return CellType == ForestCellType::EMPTY; }
    virtual bool IsRock() const { return CellType == ForestCellType::ROCK; }
    virtual bool IsGrass1() const { return CellType == ForestCellType::GRASS_1; }
    virtual bool IsGrass2() const { return CellType == ForestCellType::GRASS_2; }
    virtual bool IsLollipop() const;
    virtual bool IsTroll() const;
    // In the Halloween variant the second and third trolls, else the first.
    virtual bool IsTrollMale() const;
    // 1..3 for a troll, else 0.
    virtual int TrollType() const;
    virtual bool IsChest() const;
    // Lowers a grass cell's hit points as the boost does, locally; other cells stay.
    virtual void AffectByBoost(const std::shared_ptr<Item>& boostItem);

    bool HaveReward() const { return RewardType > 0; }
    bool CanGetReward() { return IsEmpty() && HaveReward() && IsCanUse(); }
    // The first item the reward gives; none when it gives nothing.
    std::optional<::ItemCount> ItemCount() const;

    bool IsDirty() const { return _dirty; }
    void SetDirty();
    void UnDirty() { _dirty = false; }
    void ClearReward();
    void MakeDefault();
    void InvalidateUserChanges() { WasAffectedByUser = false; }
    bool IsQuerySended() const { return _querySended; }
    void OnQuerySend() { _querySended = true; }
    // Whether any neighbour link is set.
    bool HasLinks() const;

protected:
    // Takes the server's values that are present; the player's local changes
    // keep the kind, and the health while it is ahead of the server's.
    void ApplyRecord(std::optional<int> type, std::optional<int> hp, std::optional<int> rewardType,
        const std::optional<std::vector<::ItemCount>>& inItems, const std::optional<std::vector<::ItemCount>>& outItems);

private:
    bool _dirty = false;
    bool _canUse = false;
    bool _querySended = false;
};
