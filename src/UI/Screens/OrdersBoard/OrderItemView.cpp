/*
 * Fills one row of an order's needs: Init stores the need, loads the icon with its hint and
 * subscribes to the player's live count, which then drives TextUpdate.
 */
#include "UI/Screens/OrdersBoard/OrderItemView.h"

#include "Static/Items/Item.h"
#include "UI/Hints/FixPosition.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayMouseDownWithDelayClose.h"
#include "UI/Hints/ItemProductionHint.h"
#include "UI/IconPlacer.h"

#include "engine/core/Reactive.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

void OrderItemView::Init(const ItemCount& itemCount)
{
    NeedAmount = itemCount;
    const std::shared_ptr<Item> item = itemCount.GetItem();
    // Rows are reused for other orders. The old subscription ends before the null check, or the
    // previous item's count would keep overwriting this row's text.
    sub.Dispose();
    if (item == nullptr) {
        // An unknown item counts as 0 owned, so a need of 3 reads "0/3".
        TextUpdate(0);
        return;
    }
    if (img) {
        IconPlacer::LoadItemImage(img.Get(), *item).Done();
        HintBuilder::SetupHintShower<HintDisplayMouseDownWithDelayClose, ItemProductionHint>("ItemProductionHint",
            img->GetGameObject(), [item](ItemProductionHint& hint) { hint.SetData(item); })
            .SetPosition(DisplayPosition::MouseStart)
            .SetPivotPosition(FixPosition::WidthAndHeight);
    }
    // The live count gives its current value first.
    sub = item->UserReactive()->Subscribe([this](int amount) { TextUpdate(amount); });
}

void OrderItemView::TextUpdate(int amount)
{
    const int needed = NeedAmount ? NeedAmount->Count : 0;
    // Equal amounts are enough: 5 of 5 uses the enough text, 4 of 5 the other one.
    const bool enough = amount >= needed;
    if (textEnough) {
        textEnough->GetGameObject().SetActive(enough);
    }
    if (textNotEnough) {
        textNotEnough->GetGameObject().SetActive(!enough);
    }
    engine::Text* shown = enough ? textEnough.Get() : textNotEnough.Get();
    if (shown != nullptr) {
        shown->SetText(std::to_string(amount) + "/" + std::to_string(needed));
    }
}
