/*
 * Shows one item count in a cell and offers help for its item. SetData fills the count view and
 * stores the item; the hint and the button, wired once in Awake, read that stored item when they
 * are used, so the cell can take new data without being wired again.
 */
#include "UI/HUD/BackpackItemContent.h"

#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "UI/FastSearch/ItemsStoryFastSearchController.h"
#include "UI/General/ItemCountView.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayMouseDown.h"
#include "UI/Hints/ItemNameHint.h"

#include "engine/core/Unit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <optional>

void BackpackItemContent::Awake()
{
    if (btn) {
        btn->OnClick().Subscribe([this](engine::Unit) { GetHelpForCurrentItem(); });
    }
    if (btnImage) {
        HintBuilder::SetupOnMouseEnterOrDownHint<ItemNameHint>(
            btnImage->GetGameObject(), [this](ItemNameHint& hint) { hint.SetData(CurrentItem); })
            .SetPivotPosition(FixPosition::WidthAndHeight)
            .SetStaticOffset(HINT_OFFSET_X, HINT_OFFSET_Y);
    }
}

void BackpackItemContent::SetData(const std::shared_ptr<void>& data)
{
    Data = data;
    // The strip hands over item counts only; its padding comes as nothing.
    const auto itemCount = std::static_pointer_cast<ItemCount>(data);
    // A count of 0 empties the count view, yet the item is still remembered below, so its hint and
    // help keep working.
    const bool filled = itemCount != nullptr && itemCount->Count > 0;
    if (itemCountView) {
        // Set before the count is handed over, so that an empty one hides the view.
        itemCountView->HideIfNull = true;
        itemCountView->SetItemCount(filled ? std::optional<ItemCount>(*itemCount) : std::nullopt).Done();
    }
    CurrentItem = itemCount != nullptr ? itemCount->GetItem() : nullptr;
}

void BackpackItemContent::GetHelpForCurrentItem()
{
    // A padding cell has no item, and a click on it does nothing.
    if (CurrentItem != nullptr) {
        ItemsStoryFastSearchController(CurrentItem).OnClickItemAsync();
    }
}
