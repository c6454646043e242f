/*
 * Gathers the items below a pattern once, then keeps that list in step as items go back to the
 * pool. When the pattern leaves the screen, its untouched items are handed to the pool and the
 * rest of its tree is destroyed. Pooling an item calls back into OnItemRemove.
 */
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItemsPattern.h"

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItem.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItemsPool.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameItemsContainer.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace {

// Shown up to the pattern: a template's pattern may sit in a hidden container.
void CollectShownItems(engine::GameObject& node, std::vector<SubmarineGameItem*>& items)
{
    // Parents come before their children, and a hidden child hides its whole subtree from the
    // search. The starting node's own state is not tested.
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        engine::GameObject& child = node.GetChild(i);
        if (!child.ActiveSelf()) {
            continue;
        }
        for (SubmarineGameItem* item : child.GetComponents<SubmarineGameItem>()) {
            items.push_back(item);
        }
        CollectShownItems(child, items);
    }
}

} // namespace

engine::RectTransform& SubmarineGameItemsPattern::RectTransform() const
{
    return engine::RectTransform::Ensure(GetGameObject());
}

float SubmarineGameItemsPattern::Width() const { return RectTransform().Size().x; }

// Items placed under the pattern after the first call are not noticed, so the tree must be
// complete by then.
const std::vector<SubmarineGameItem*>& SubmarineGameItemsPattern::GetItems()
{
    if (!_items) {
        _items.emplace();
        CollectShownItems(GetGameObject(), *_items);
    }
    return *_items;
}

void SubmarineGameItemsPattern::OnOutOfScreen()
{
    // A copy, because pooling an item erases it from the kept list during the loop.
    const std::vector<SubmarineGameItem*> items = GetItems();
    for (SubmarineGameItem* item : items) {
        if (item->IsNormal() && _itemsContainer != nullptr) {
            _itemsContainer->ItemsPool()->AddItemToPool(*item);
        }
    }
    // Must follow the loop: pooled items have moved to another parent by then and survive.
    Destroy(&GetGameObject());
}

void SubmarineGameItemsPattern::OnItemRemove(SubmarineGameItem& submarineGameItem)
{
    if (_items) {
        std::erase(*_items, &submarineGameItem);
    }
}
