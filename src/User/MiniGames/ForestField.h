#pragma once
// The client's window of 24 columns on the forest field, which the server
// generates in blocks of 8 columns of 5 rows: every cell, the links between
// neighbours, reachability and the scroll by one block when a new block comes.
// Cells sit column by column: local column c, row r at index c * 5 + r.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ForestFieldCell;
class IForestGameData;
struct ServerMiniGameForestPlayer;

class ForestField {
public:
    static constexpr int NUM_COLS = 8;
    static constexpr int NUM_ROWS = 5;
    static constexpr int COLUMNS_TO_GENERATE = 16;
    static constexpr int MAX_COLUMNS = 24;
    static constexpr int ONE_PATTERN_COUNT = NUM_COLS * NUM_ROWS;
    static constexpr int CELLS_COUNT = MAX_COLUMNS * NUM_ROWS;

    // Neighbour offsets on a cell's index.
    static constexpr int UP = -1;
    static constexpr int UP_RIGHT = 4;
    static constexpr int RIGHT = 5;
    static constexpr int DOWN_RIGHT = 6;
    static constexpr int DOWN = 1;
    static constexpr int DOWN_LEFT = -4;
    static constexpr int LEFT = -5;
    static constexpr int UP_LEFT = -6;
    static constexpr std::array<int, 8> LINKS_ARRAY{UP, UP_RIGHT, RIGHT, DOWN_RIGHT, DOWN, DOWN_LEFT, LEFT, UP_LEFT};

    explicit ForestField(IForestGameData* currentForest);
    virtual ~ForestField();
    ForestField(const ForestField&) = delete;
    ForestField& operator=(const ForestField&) = delete;

    IForestGameData* const CurrentForest;
    // 120 slots, empty until the first update.
    std::vector<std::unique_ptr<ForestFieldCell>> Cells;
    // The server column of the last local column; -1 before anything was generated.
    int LastColl = -1;
    // The rightmost local column holding a reachable cell.
    int CurrentColumn = 0;

    // Applies the player's forest record; nothing for none.
    void Update(const ServerMiniGameForestPlayer* data);
    void UpdateLink(ForestFieldCell& cell, int index, bool force);
    int CalculateCurrentColumn();
    // Nothing generated yet, or the player has cleared past the middle block.
    bool NeedGenerateMap() const { return LastColl == -1 || CurrentColumn > COLUMNS_TO_GENERATE; }
    // None outside the field or before the first update.
    ForestFieldCell* GetCellByColRow(int col, int row) const;
    // Raises the field event of the game's room; `wasShift` tells whether the field scrolled.
    virtual void OnUpdate(bool wasShift);
    // After the player changed cells locally.
    void OnUserUpdate();

protected:
    // Takes the record's last column when it is one; a new one scrolls the field by a block first.
    bool TakeLastColl(const std::optional<int>& lastColl);
    // Places every cell of the window on its server column, lets `apply` read the
    // record into it, links the cells and recounts the current column.
    void ApplyToWindow(bool wasShift, const std::function<void(ForestFieldCell&)>& apply);
    virtual std::unique_ptr<ForestFieldCell> CreateCell(int col, int row, int serverCol, int serverRow);
    virtual void LinkCell(ForestFieldCell& cell, int index, bool force);

private:
    // Moves every cell's content one block to the left and empties the last block.
    void Shift();
};
