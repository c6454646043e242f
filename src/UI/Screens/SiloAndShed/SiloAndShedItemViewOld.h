#pragma once
// A cell of the older item grid: the item's icon and "x" with the player's
// home count. A click runs the page's action, or the item's fast search
// without one; a held press shows the item's production hint.

#include "UI/Screens/SiloAndShed/SiloAndShedGridContainerOld.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class Image;
class Text;
} // namespace engine
class BasicButton;
class Item;
class ItemsProductionFastSearchController;

class SiloAndShedItemViewOld : public engine::Component {
public:
    static constexpr float HINT_OPEN_DELAY = 0.6f;

    // A missing item keeps what the cell shows.
    void Set(std::shared_ptr<Item> item, SiloAndShedGridContainerOld::ClickAction onClick);
    void Click();

    const std::shared_ptr<Item>& GetItem() const { return _item; }

    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> count;
    engine::Handle<BasicButton> btn;
    std::shared_ptr<ItemsProductionFastSearchController> HelpSearch;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Item> _item;
    SiloAndShedGridContainerOld::ClickAction _onClick;
    engine::Disposable _click;
};
