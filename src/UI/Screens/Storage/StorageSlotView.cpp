#include "UI/Screens/Storage/StorageSlotView.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "UI/General/ScrollItemViewAdvanced.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayClickWithMovingClose.h"
#include "UI/Hints/ItemProductionExpSellHintBubble.h"
#include "UI/Hints/ItemProductionHintBubble.h"
#include "UI/IconPlacer.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/core/Promise.h"
#include "engine/core/Reactive.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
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
    auto first = std::make_shared<bool>(true);
    if (auto reactive = ItemShown->UserReactive()) {
        _countSubscription.Add(reactive->Subscribe([this, first](const int&) {
            DrawCount();
            if (!*first) {
                SetBadge(Count() >= 1 && ItemShown->SellExpCount > 0);
            }
        }));
    } else {
        DrawCount();
    }
    *first = false;
    IconPlacer::LoadItemImage(image.Get(), *ItemShown).Done();
    SetBadge(ItemShown->SellExpCount > 0);
    // The list places its cells during the next frames: the hint's side depends on where the cell ends up.
    engine::Handle<StorageSlotView> self(this);
    std::shared_ptr<Item> item = ItemShown;
    Utils::NextFrame(2).Then([self, item] {
        StorageSlotView* cell = self.Get();
        if (cell != nullptr && cell->image && cell->GetGameObject().Parent() != nullptr) {
            cell->LoadHint(item);
        }
    }).Done();
}

// Above the middle of the list the hint opens above the cell, below it under the cell.
void StorageSlotView::LoadHint(const std::shared_ptr<Item>& item)
{
    engine::GameObject* holder = image ? image->GetGameObject().Parent() : nullptr;
    // The list's row that holds the cell says where in the list it lies.
    const auto* listRow = GetComponentInParent<ScrollItemViewAdvanced>();
    engine::GameObject* row = listRow != nullptr ? &listRow->GetGameObject() : GetGameObject().Parent();
    if (item == nullptr || holder == nullptr || row == nullptr) {
        return;
    }
    const bool above = row->GetTransform().LocalPosition().y > 0;
    const std::string needFor = item->GetDescNeedFor();
    if (item->SellExpCount < 1) {
        HintBuilder::SetupHintShower<HintDisplayClickWithMovingClose, ItemProductionHintBubble>("ItemProductionHintBubble",
            *holder, [item, needFor](ItemProductionHintBubble& hint) {
                hint.SetData(item);
                hint.SetCustomText(needFor);
            })
            .SetDisplayPivot(0.5f, above ? 1.25f : -0.25f);
        return;
    }
    HintBuilder::SetupHintShower<HintDisplayClickWithMovingClose, ItemProductionExpSellHintBubble>(
        "ItemProductionExpSellHintBubble", *holder, [item, needFor](ItemProductionExpSellHintBubble& hint) {
            hint.ExchangeForExp = [](const ItemCount& itemCount, engine::Vector3 dropPoint) {
                if (Game::User != nullptr && Game::User->Items != nullptr) {
                    Game::User->Items->ExchangeItemForExp(itemCount, dropPoint);
                }
            };
            hint.SetData(item);
            hint.SetCustomText(needFor);
        })
        .SetDisplayPivot(0.5f, above ? 1.1f : -0.1f);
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
