#pragma once
// A cell of the paged item grid: the item's icon and the player's home count.
// A click runs the page's action, or the item's fast search without one; a
// cell whose delivery lacks a building is greyed, ignores clicks and shows a
// search button with a hint naming the building.

#include "UI/Screens/SiloAndShed/SiloAndShedGridContainer.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class BasicButton;
class Item;
class ItemsProductionFastSearchController;

class SiloAndShedItemView : public engine::Component {
public:
    using DeliveryCheck = std::function<SiloAndShedGridContainer::Lacking(const Item&)>;

    void Set(std::shared_ptr<Item> item, SiloAndShedGridContainer::ClickAction onClick, DeliveryCheck needEntitiesDeliver);
    void Click();

    const std::shared_ptr<Item>& GetItem() const { return _item; }
    bool IsLacking() const;

    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> count;
    engine::Handle<BasicButton> btn;
    engine::Handle<BasicButton> searchBtn;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Redraw();
    void SetupLackingHint(const SiloAndShedGridContainer::Lacking& lacking);

    std::shared_ptr<Item> _item;
    SiloAndShedGridContainer::ClickAction _onClick;
    DeliveryCheck _needEntitiesDeliver;
    std::shared_ptr<ItemsProductionFastSearchController> _helpSearch;
    engine::Handle<engine::Component> _hintButton;
    engine::Disposable _click;
};
