#pragma once
// A needed item: the player's amount against the need, in an enough or a
// not-enough look, redrawn as the amount changes and as drops land.

#include "Static/Items/ItemCount.h"
#include "UI/General/ItemAmountSubscription.h"

#include "engine/core/Color.h"
#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>

namespace engine {
class Image;
class Text;
} // namespace engine
class Item;
class ItemsProductionFastSearchController;

class ItemCountNeedView : public engine::Component {
public:
    bool showUserAmount = true;
    // The looks of a covered and of a short count.
    engine::Color enoughMaterial = engine::Color::White();
    engine::Color notEnoughMaterial = engine::Color::White();
    // The short look of the layouts that keep their count's own colour for a covered need.
    static constexpr engine::Color SHORT_RED{0.8f, 0.15f, 0.1f, 1.0f};
    engine::Handle<engine::Text> count;
    engine::Handle<engine::Text> needCount;
    engine::Handle<engine::Image> icon;

    const std::shared_ptr<Item>& GetItem() const { return _item; }
    int Need() const { return _need; }

    void Set(std::shared_ptr<Item> item);
    void Set(int countNeed);
    void Set(const std::optional<ItemCount>& need);
    // Clears the numbers and hides the icon; the item stays remembered.
    void SetEmpty();
    void UpdateNeed();
    void SetItemSubscription();
    // A covered need in the count's layout colour, a short one in red.
    void UseLayoutLooks();
    // The player's amount on the shown map's area covers the need. The look
    // follows the amount shown, which off the farm adds the farm's stock.
    bool IsEnough() const;
    // A tap on the view's button searches where the item is made, in place of
    // the button's own listeners; a press and hold shows where it comes from.
    void SetItemHintAndSearch(bool hint = true, bool search = true);

protected:
    void OnDestroy() override;

private:
    void EndSubscriptions();

    std::shared_ptr<Item> _item;
    int _need = 0;
    ItemAmountSubscription sub;
    std::shared_ptr<ItemsProductionFastSearchController> _search;
    engine::Disposable _searchClick;
};
