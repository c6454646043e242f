#pragma once
// How many of an item are still to be collected, and a complete mark when
// none are. Its live subscriptions rest while the view is disabled.

#include "Static/Items/ItemCount.h"
#include "UI/General/ItemAmountSubscription.h"

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>

namespace engine {
class Image;
class Text;
} // namespace engine
class Item;

class ItemCountRemainsCollectView : public engine::Component {
public:
    engine::Handle<engine::Text> Count;
    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::Image> CompleteIcon;

    const std::shared_ptr<Item>& GetItem() const { return _item; }
    int Need() const { return _need; }

    void Set(std::shared_ptr<Item> item);
    void Set(int countNeed);
    void Set(const std::optional<ItemCount>& need);
    void SetEmpty();
    void UpdateNeed();
    void SetItemSubscription();
    // The player's amount on the shown map's area covers the need.
    bool IsEnough() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StoreItem(std::shared_ptr<Item> item);
    void EndSubscriptions();

    std::shared_ptr<Item> _item;
    int _need = 0;
    ItemAmountSubscription _itemSubscription;
    bool _isSubscribed = false;
};
