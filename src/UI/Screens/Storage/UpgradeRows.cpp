/*
 * Builds the rows that show a price and watches the item counts behind it, with small helpers for
 * sliding a panel sideways. Create fills a container, SetFollowing switches the rows' own
 * subscriptions, and FollowCounts reports count changes to the caller through a subscription set
 * the caller owns. Nothing is kept here between calls.
 */
#include "UI/Screens/Storage/UpgradeRows.h"

#include "Static/Items/Item.h"
#include "UI/Screens/Storage/StorageUpgradeWindowItem.h"

#include "engine/core/Reactive.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <utility>

std::vector<StorageUpgradeWindowItem*> UpgradeRows::Create(engine::GameObject* container,
    const std::optional<engine::Template>& rowTemplate, const std::vector<ItemCount>& price, AbstractWindow* window,
    bool needSearch)
{
    std::vector<StorageUpgradeWindowItem*> rows;
    if (container == nullptr) {
        return rows;
    }
    // Old rows go even when there is no template, so the container never keeps an outdated price.
    // The returned pointers are borrowed and end with the next Create on this container.
    for (engine::GameObject* child : std::vector<engine::GameObject*>(container->Children())) {
        engine::Object::Destroy(child);
    }
    if (!rowTemplate) {
        return rows;
    }
    for (const ItemCount& need : price) {
        auto* row = rowTemplate->Instantiate(container).GetComponent<StorageUpgradeWindowItem>();
        // An instance without the component is left out, so the result can be shorter than the
        // price and indexes need not match.
        if (row != nullptr) {
            row->Init(need, window, needSearch);
            rows.push_back(row);
        }
    }
    return rows;
}

void UpgradeRows::SetFollowing(const std::vector<StorageUpgradeWindowItem*>& rows, bool following)
{
    // Entries must not be null, which holds for the result of Create.
    for (StorageUpgradeWindowItem* row : rows) {
        if (following) {
            row->SetSubscription();
        } else {
            row->DisposeSubscription();
        }
    }
}

void UpgradeRows::FollowCounts(const std::vector<ItemCount>& price, engine::CompositeDisposable& sub, std::function<void()> onChange)
{
    sub.Clear();
    // Subscribing may report the current count at once. The flag mutes such calls until all items
    // are subscribed, so three items cause no onChange here, and a later change causes one. It is
    // shared because the callbacks outlive this function.
    auto subscribed = std::make_shared<bool>(false);
    for (const ItemCount& need : price) {
        const std::shared_ptr<Item> item = need.GetItem();
        const auto reactive = item != nullptr ? item->UserReactive() : nullptr;
        if (reactive != nullptr) {
            sub.Add(reactive->Subscribe([subscribed, onChange](const int&) {
                if (*subscribed) {
                    onChange();
                }
            }));
        }
    }
    *subscribed = true;
}

float UpgradeRows::PanelWidth(const engine::RectTransform* panel) { return panel != nullptr ? panel->LocalRect().width : 0.0f; }

void UpgradeRows::SetPanelX(engine::RectTransform* panel, float x)
{
    if (panel != nullptr) {
        // Only x changes: a panel at (10, 40) moved to 200 ends at (200, 40).
        panel->SetAnchoredPosition({x, panel->AnchoredPosition().y});
    }
}

engine::Tween UpgradeRows::PanelXTween(engine::RectTransform* panel, float x, float duration)
{
    // The tween can outlast the panel, so it holds a handle: once the panel is gone it reads 0 and
    // writes nothing.
    engine::Handle<engine::RectTransform> rect(panel);
    return engine::Tween::To([rect] { return rect ? rect->AnchoredPosition().x : 0.0f; },
        [rect](float value) { SetPanelX(rect.Get(), value); }, x, duration);
}
