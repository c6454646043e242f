#pragma once
// The cell views of the forest board: one per cell of the field, built over
// several frames when the board opens, kept in one column-major list (slot =
// column * 5 + row), rebound when the server shifts the field, and recycled a
// whole column at a time from the left edge to the right end as the board
// scrolls. Only one board exists at a time.

#include "UI/Screens/MiniGames/ForestGame/GamePlay/FieldCellType.h"

#include "engine/core/Promise.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Template.h"

#include <memory>
#include <optional>
#include <vector>

class ForestField;
class ForestFieldCellView;
class ForestGameView;

namespace engine {
class RectTransform;
}

class ForestGameFieldView : public engine::Component {
public:
    static constexpr int MAX_COLUMNS = 24;
    static constexpr int NUM_ROWS = 5;
    static constexpr int NUM_COLS = 8;

    // Set with the layout.
    std::vector<FieldCellType> cellTypes;
    std::vector<engine::Sprite> chestSprites;
    std::optional<engine::Template> cellTemplate;
    engine::RectTransform* cellsLayer = nullptr;
    engine::RectTransform* inactiveLayer = nullptr;
    std::optional<engine::Template> leafsTemplate;
    std::optional<engine::Template> trollHelpBubble;
    ForestGameView* GameView = nullptr;

    // One list for the whole program; a destroyed view reads as none.
    static inline std::vector<engine::Handle<ForestFieldCellView>> CellViews;
    int TotalShiftedColumnsCount = 0;

    engine::Promise<void> Init(ForestGameView* gameView);
    engine::Promise<void> DrawField();
    // Recycles the columns that have left the screen on the left.
    void OnUpdate();
    void OnCellsUpdated(bool wasShift);
    void OnUserUpdate();
    void InvalidateUserCellChanges();
    ForestFieldCellView* GetCellByColRow(int col, int row) const;
    ForestFieldCellView* GetCellByServerColRow(int serverCol, int serverRow) const;
    std::vector<ForestFieldCellView*> GetCellsByColl(int column) const;
    void SetAllBlocked(bool value);
    std::shared_ptr<ForestField> Field() const { return _field; }

private:
    std::shared_ptr<ForestField> _field;

    ForestFieldCellView* At(int slot) const;
    void BuildCell(int index);
};
