#pragma once
// One row of the missing-resources list: the missing item with its count, a
// production hint on the count, and an info button that opens the
// where-to-get panel where the item can be obtained elsewhere.

#include "Static/Items/ItemCount.h"

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>

namespace engine {
class GameObject;
} // namespace engine
class BasicButton;
class Item;
class ItemCountView;

class ResourceItem : public engine::Component {
public:
    // The item and the world point of the info button that asked for it.
    using OpenInfo = std::function<void(const std::shared_ptr<Item>&, engine::Vector3)>;

    void Init(const ItemCount& itemCount, OpenInfo onOpenInfo);

    // Whether the where-to-get panel may be asked for: not for currencies,
    // race upgrade tokens, the party's own storage items, or a production
    // boost whose building is not on the map shown.
    static bool CanShowInfo(const Item& item);
    static bool IsBoostWithoutBuilding(const Item& item);
    // The item's production hint on a view: it opens as the pointer comes over or presses it, at the pointer,
    // kept inside the screen.
    static void AttachItemHint(engine::GameObject& view, const std::shared_ptr<Item>& item);

    const ItemCount& GetItemCount() const { return _itemCount; }

    engine::Handle<ItemCountView> _itemCountViev;
    engine::Handle<BasicButton> InfoButton;

protected:
    void Awake() override;

private:
    void Bind();
    void OnInfoClick();

    ItemCount _itemCount;
    OpenInfo _onOpenInfo;
    bool _bound = false;
};
