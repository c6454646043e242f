#include "UI/Screens/Storage/StorageSlotView.h"

#include "Static/Items/Item.h"
#include "UI/IconPlacer.h"

#include "engine/core/Reactive.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

void StorageSlotView::SetData(const std::shared_ptr<void>& data)
{
    Data = data;
    if (data == nullptr) {
        return;
    }
    ItemShown = std::static_pointer_cast<Item>(data);
    _countSubscription.Clear();
    // The first call only draws the count: the badge of an item sold for experience shows whatever
    // the count until the count next changes.
    bool first = true;
    if (auto reactive = ItemShown->UserReactive()) {
        _countSubscription.Add(reactive->Subscribe([this, &first](const int&) {
            DrawCount();
            if (!first) {
                SetBadge(Count() >= 1 && ItemShown->SellExpCount > 0);
            }
        }));
    } else {
        DrawCount();
    }
    first = false;
    IconPlacer::LoadItemImage(image.Get(), *ItemShown).Done();
    SetBadge(ItemShown->SellExpCount > 0);
}

int StorageSlotView::Count() const
{
    return ItemShown != nullptr ? ItemShown->UserAmount(1, false) : 0;
}

void StorageSlotView::DrawCount()
{
    if (engine::Text* text = count.Get()) {
        text->SetText(std::to_string(Count()));
    }
}

void StorageSlotView::SetBadge(bool shown)
{
    if (_expExchangeImage != nullptr) {
        _expExchangeImage->SetActive(shown);
    }
}
