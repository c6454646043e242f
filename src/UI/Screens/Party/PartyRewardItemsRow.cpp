/*
 * Lays out one cell per item count under a given row, each cloned from a single loaded template,
 * and returns the cells so that a caller can adjust them.
 */
#include "UI/Screens/Party/PartyRewardItemsRow.h"

#include "UI/General/ItemCountView.h"
#include "UI/Screens/Storage/StorageUpgradeWindow.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"

#include <optional>

std::vector<ItemCountView*> PartyRewardItemsRow::Fill(engine::GameObject* row, const std::vector<ItemCount>& items)
{
    std::vector<ItemCountView*> cells;
    const std::optional<engine::Template> cell = WindowTemplates::Load(ITEM_TEMPLATE);
    if (row == nullptr || !cell) {
        return cells;
    }
    // A row that brings its own layout group keeps it. Cells are only ever appended, so filling
    // the same row twice shows both sets.
    if (row->GetComponent<engine::HorizontalLayoutGroup>() == nullptr) {
        engine::HorizontalLayoutGroup::AddCentredRow(*row, ITEM_SPACING);
    }
    for (const ItemCount& count : items) {
        ItemCountView& view = TrainLayout::Cell(cell->Instantiate(row));
        view.SetItemCount(count).Done();
        cells.push_back(&view);
    }
    return cells;
}
