/*
 * Draws the player's amount of an item against a need. Setting an item loads its icon and starts a
 * subscription that calls UpdateNeed; setting a need calls UpdateNeed directly, so both paths meet
 * where the texts and colours are written. UpdateNeed does nothing until an item is held. Emptying
 * or destroying the view ends the subscription.
 */
#include "UI/General/ItemCountNeedView.h"

#include "Static/Items/Item.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/FastSearch/ItemsProductionFastSearchController.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/ItemProductionHint.h"
#include "UI/IconPlacer.h"
#include "UI/Utils/ColorUtils.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>

void ItemCountNeedView::Set(std::shared_ptr<Item> item)
{
    if (!item) {
        SetEmpty();
        return;
    }
    if (item == _item) {
        return;
    }
    _item = std::move(item);
    if (icon) {
        IconPlacer::LoadItemImage(icon.Get(), *_item);
    }
    SetItemSubscription();
}

void ItemCountNeedView::Set(int countNeed)
{
    _need = countNeed;
    UpdateNeed();
}

void ItemCountNeedView::Set(const std::optional<ItemCount>& need)
{
    std::shared_ptr<Item> item = need ? need->GetItem() : nullptr;
    if (!item) {
        SetEmpty();
        return;
    }
    // The item goes first, since UpdateNeed needs one; a redraw during this call still uses the
    // old need, and the next line corrects it.
    Set(std::move(item));
    Set(need->Count);
}

void ItemCountNeedView::SetEmpty()
{
    if (count) {
        count->SetText({});
    }
    if (icon) {
        ColorUtils::SetColor(*icon, {}, {}, {}, 0.0f);
    }
    EndSubscriptions();
}

void ItemCountNeedView::SetItemSubscription()
{
    EndSubscriptions();
    if (!_item) {
        return;
    }
    sub.Start(_item, [this] { UpdateNeed(); });
}

void ItemCountNeedView::UpdateNeed()
{
    if (!_item) {
        return;
    }
    const int amount = _item->UserAmountFromAreaAndMain();
    if (count) {
        count->SetColor(amount < _need ? notEnoughMaterial : enoughMaterial);
    }
    // With an amount of 3 and a need of 5, two texts read "3" and "/5", and a single text reads
    // "3/5". With showUserAmount off, only "5" is shown.
    if (needCount) {
        needCount->SetColor(enoughMaterial);
        needCount->SetText((showUserAmount ? "/" : "") + std::to_string(_need));
        if (count) {
            count->GetGameObject().SetActive(showUserAmount);
            count->SetText(std::to_string(amount));
        }
    } else if (count) {
        count->SetText(showUserAmount ? std::to_string(amount) + "/" + std::to_string(_need) : std::to_string(_need));
    }
}

void ItemCountNeedView::UseLayoutLooks()
{
    if (count) {
        // Reads the colour the text has now, so this must run before UpdateNeed recolours it.
        enoughMaterial = count->GetColor();
    }
    notEnoughMaterial = SHORT_RED;
}

bool ItemCountNeedView::IsEnough() const
{
    return _item && _item->UserAreaAmount() >= _need;
}

void ItemCountNeedView::SetItemHintAndSearch(bool hint, bool search)
{
    if (search) {
        // The search and the hint both take the item held at this moment, so the item has to be
        // set before this call.
        _search = std::make_shared<ItemsProductionFastSearchController>(_item);
        if (auto* button = GetComponent<BasicButton>()) {
            // Clearing comes before subscribing, or it would remove the new listener too.
            button->RemoveAllClickListeners();
            _searchClick = button->onClick().Subscribe([search = _search](const engine::Unit&) { search->OnClickItem(true); });
        }
    }
    if (hint) {
        // A second call sets up the same display again rather than adding one.
        HintBuilder::SetupOnMouseEnterOrDownHint<ItemProductionHint>(
            GetGameObject(), [item = _item](ItemProductionHint& shown) { shown.SetData(item); })
            .SetPosition(DisplayPosition::Mouse)
            .SetPivotPosition(FixPosition::WidthAndHeight)
            .SetDelayHide(true);
    }
}

void ItemCountNeedView::OnDestroy()
{
    EndSubscriptions();
    _searchClick.Dispose();
}

void ItemCountNeedView::EndSubscriptions()
{
    sub.End();
}
