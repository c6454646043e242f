#pragma once
// A merge board in the manner of the 2048 puzzle, drawn inside a window: a
// grid of cells whose elements slide towards the side of a swipe, two equal
// ones merging into the next kind. The host supplies the kinds, the next
// element after each move, the stored layout, and hears of every layout and
// of the game's end; the board keeps no rules of its own.

#include "UI/Screens/MiniGames/Play2048/ICell.h"
#include "UI/Screens/MiniGames/Play2048/PlayFieldCell.h"

#include "engine/core/Event.h"
#include "engine/core/Promise.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Play2048Element;

namespace engine {
class Transform;
}

class Play2048Field : public engine::Component {
public:
    using Layout = std::vector<std::shared_ptr<ICell>>;
    using RewardFunction = std::function<engine::Promise<void>()>;

    // Set with the layout.
    std::optional<engine::Template> elementPf;
    std::optional<engine::Template> backPf;
    engine::Transform* content = nullptr;
    engine::Transform* backContent = nullptr;
    float moveTime = 0.5f;
    float spacing = 10;
    float elementFrameSize = 20;
    std::int32_t columnCount = 4;
    std::int32_t rowCount = 4;

    std::function<std::shared_ptr<ICell>()> GetNextCell;
    std::function<std::shared_ptr<ICell>(std::int32_t)> GetCellById;
    std::function<Layout()> GetFieldCells;
    engine::Event<RewardFunction> GameEnd;
    engine::Event<Layout> SaveField;
    std::function<bool()> GameEndCheck;
    // Where end-of-game rewards fly to; the board itself when none.
    engine::Transform* DropTarget = nullptr;

    float Width() const;
    float Height() const;
    float WidthStep() const { return Width() / static_cast<float>(columnCount); }
    float HeightStep() const { return Height() / static_cast<float>(rowCount); }
    float BackW() const { return Width() / static_cast<float>(columnCount) - spacing; }
    float BackH() const { return Height() / static_cast<float>(rowCount) - spacing; }
    float ElementW() const { return BackW() - elementFrameSize; }
    float ElementH() const { return BackH() - elementFrameSize; }
    engine::Vector2 GetLocalPosition(std::int32_t row, std::int32_t col) const;

    void InitField(std::int32_t row, std::int32_t col, std::function<Layout()> getFieldCells);
    void SetupActions(std::function<std::shared_ptr<ICell>()> getNextCell,
        std::function<std::shared_ptr<ICell>(std::int32_t)> getCellById, std::function<void(Layout)> saveField,
        std::function<void(RewardFunction)> gameEnd, std::function<bool()> gameEndCheck);
    void MoveUp();
    void MoveDown();
    void MoveLeft();
    void MoveRight();
    void CheckForGameEnd();
    void ClearPlayField();
    void TurnVisual(bool visual);
    Layout CurrentGameField() const;
    void AddElement(std::shared_ptr<ICell> value, std::int32_t row, std::int32_t col);
    bool AddElementToRandomEmptyCell(std::shared_ptr<ICell> initValue);
    bool IsGameEnd() const;
    bool CanMove(const std::vector<PlayFieldCell*>& line) const;
    std::vector<PlayFieldCell*> GetRow(std::int32_t rowIndex);
    std::vector<PlayFieldCell*> GetCol(std::int32_t colIndex);
    std::shared_ptr<ICell> GetNextStage(const Play2048Element& element) const;
    engine::Promise<void> ShowReward();
    bool IsLocked() const { return lockControls; }

private:
    std::vector<std::vector<PlayFieldCell>> cells;
    bool lockControls = false;
    bool wasMove = false;
    engine::Disposable _saveHandler;
    engine::Disposable _endHandler;

    enum class Side { Up, Down, Left, Right };
    void Move(Side side);
    engine::Promise<void> LineStep(const std::vector<PlayFieldCell*>& line);
    engine::Promise<void> DragToEmpty(const std::vector<PlayFieldCell*>& line, int c, int m);
    engine::Promise<void> DragToFull(const std::vector<PlayFieldCell*>& line, int c, int m);
    engine::Promise<void> Slide(PlayFieldCell& from, PlayFieldCell& to, Play2048Element* mergeWith);
    void Merge(Play2048Element& moving, Play2048Element* landedOn);
    void AfterMove();
    static bool CanMerge(const Play2048Element& moving, const Play2048Element* other);
};
