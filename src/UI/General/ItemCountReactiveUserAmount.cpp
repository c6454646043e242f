/*
 * Keeps the count in step with the player's amount of the shown item. SetItem swaps the
 * subscription to the new item, and each change arrives in SetCount, which also lays out the
 * holder again.
 */
#include "UI/General/ItemCountReactiveUserAmount.h"

#include "Static/Items/Item.h"
#include "Static/Areas/Areas.h"

#include "engine/core/Reactive.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <utility>

ItemCountView::IconPromise ItemCountReactiveUserAmount::SetItem(
    std::shared_ptr<Item> item, std::optional<std::string> replaceIconPath)
{
    IconPromise loaded = ItemCountView::SetItem(item, std::move(replaceIconPath));
    if (HideIfNull && countHolder) {
        countHolder->SetActive(item != nullptr);
    }
    // Dropped even for a null item, so the previous item can no longer write its count here.
    reactiveSub.Dispose();
    if (item) {
        if (auto amount = item->UserReactive()) {
            reactiveSub = amount->Subscribe([this](int value) { SetCount(value); });
        }
        // Written after subscribing, so the farm amount is what stands at first; it also covers an
        // item without a reactive amount.
        SetCount(item->UserAmount(Areas::FARM, false));
    }
    return loaded;
}

void ItemCountReactiveUserAmount::SetCount(int c)
{
    ItemCountView::SetCount(c);
    if (countHolder) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Ensure(*countHolder));
    }
}

void ItemCountReactiveUserAmount::OnDestroy()
{
    reactiveSub.Dispose();
}
