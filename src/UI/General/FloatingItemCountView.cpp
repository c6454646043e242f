/*
 * Passes the item and the count on to an inner count view and lays out its own rectangle again
 * after a new count or text. Without an inner view the item and count are ignored, while the
 * layout is still rebuilt. SetItem alone triggers no rebuild.
 */
#include "UI/General/FloatingItemCountView.h"

#include "UI/General/ItemCountView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <utility>

std::shared_ptr<Item> FloatingItemCountView::GetItem() const
{
    return itemCountView ? itemCountView->GetItem() : nullptr;
}

void FloatingItemCountView::SetItem(std::shared_ptr<Item> item)
{
    if (itemCountView) {
        itemCountView->SetItem(std::move(item));
    }
}

void FloatingItemCountView::SetItemCount(const ItemCount& value)
{
    if (itemCountView) {
        itemCountView->SetItemCount(value);
    }
    RebuildLayout();
}

void FloatingItemCountView::SetText(std::optional<std::string> value)
{
    FloatingText::SetText(std::move(value));
    RebuildLayout();
}

void FloatingItemCountView::RebuildLayout()
{
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Ensure(GetGameObject()));
}
