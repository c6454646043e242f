#pragma once
// One item a story step still lacks: its picture, the player's count against
// the need, a tick once it is held, a search button that tells or shows where
// the item comes from, and a crystal purchase of the lacking part on a
// confirmed second press.

#include "Static/Items/ItemCount.h"

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class BasicButton;
class ButtonTextIcon;
class Item;
class StoryNotEnoughWindow;

class StoryItemCountNeed : public engine::Component {
public:
    static constexpr const char* STORY_ITEM_COUNT_TAG = "ItemCountNeed";

    // Binds the row's nodes ("itemIcon", "searchButton", "buyButton",
    // "iconDone", "itemCountNeed") on the template's root.
    static void Attach(engine::GameObject& root);
    // Made somewhere or brought by the train, so it may be bought in story windows.
    static bool CanProduceOrGetByTrain(const Item& item);
    // The where-to-get hint for an item the player can make or fetch; otherwise
    // the press closes all windows (with `reason`) and the story fast search
    // leads to the island object that gives the item.
    static void SetupSearch(BasicButton& button, const std::shared_ptr<Item>& item, const char* reason);
    // The where-to-get hint shown by a tap on the object, left of it and vertically centred.
    static void SetupWhereCanGetHint(engine::GameObject& anchor, const std::shared_ptr<Item>& item);

    void Init(StoryNotEnoughWindow& window, const ItemCount& itemCount);
    // The crystal price of what lacks; -1 when it may not be bought here.
    int GetBuyButtonPrice() const;
    void RefreshCount();

    const ItemCount& SlotItemCount() const { return _slotItemCount; }

    engine::Handle<engine::Image> itemIcon;
    engine::Handle<BasicButton> searchButton;
    engine::Handle<ButtonTextIcon> buyButton;
    engine::Handle<engine::Image> iconDone;
    engine::Handle<engine::Text> itemCountNeed;
    engine::Color enoughColor{0.2f, 0.55f, 0.15f, 1};
    engine::Color notEnoughColor{0.8f, 0.15f, 0.1f, 1};

private:
    void SetupPictureHint();
    void OnBuy();

    ItemCount _slotItemCount;
    bool _needBuyButton = false;
};
