/*
 * Shows a list of rewards as a row of counters, the first in the resource's own counter and the
 * rest in copies placed beside it. Entities go through the same copying, but their views are kept
 * in a separate list.
 */
#include "UI/Hints/LeaderboardRewardHint.h"

#include "Static/Entities/Entity.h"
#include "UI/General/ItemCountView.h"
#include "UI/IconPlacer.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void LeaderboardRewardHint::SetData(std::vector<ItemCount> data)
{
    // An empty list returns before the old copies are removed, so the earlier rewards stay on
    // view.
    if (data.empty() || !counter) {
        return;
    }
    HintViews::RemoveCounters(_copies);
    counter->SetItemCount(data.front()).Done();
    // Starts at 1 because the front entry is already in the counter: three rewards make two
    // copies.
    for (std::size_t i = 1; i < data.size() && counterCopy; ++i) {
        if (ItemCountView* copy = HintViews::CopyBeside(*counterCopy, *counter)) {
            copy->SetItemCount(data[i]).Done();
            _copies.emplace_back(copy);
        }
    }
    HintGeneric::SetData(std::move(data));
    HintViews::Rebuild(*this);
}

void LeaderboardRewardHint::AddEntity(const std::shared_ptr<Entity>& entity)
{
    if (!entity || !counter || !counterCopy) {
        return;
    }
    ItemCountView* view = HintViews::CopyBeside(*counterCopy, *counter);
    if (view == nullptr) {
        return;
    }
    _entities.emplace_back(view);
    HintViews::Show(view->count.Get(), false);
    if (engine::Image* icon = view->icon.Get()) {
        // Only the image's colour is made clear; its rectangle is still needed as the place for
        // the entity's icon.
        icon->SetColor({1, 1, 1, 0});
        if (auto* place = icon->GetComponent<engine::RectTransform>()) {
            IconPlacer::InstantiateEntityIconInsideRect(*place, entity.get(), 1, 5).Done();
        }
    }
    HintViews::Rebuild(*this);
}
