#pragma once
// One garment of the clothes shop, or the base item of its group. A tap tries
// it on the avatar on show; an unowned garment goes into the cart, an owned one
// is worn and saved at once, the base item takes the group's garment off.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class BasicButton;
class ShopItemItem;

class CharacterShopItemView : public engine::Component {
public:
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> itemName;
    engine::Handle<engine::Text> price;
    engine::Handle<engine::Text> lockText;
    engine::Handle<BasicButton> itemBtn;
    engine::Handle<engine::GameObject> purchasedIcon;

    std::shared_ptr<ShopItemItem> shopItem;
    // The item's model id, or the base item's icon path.
    std::string defaultItem;
    bool isPurchased = false;
    bool locked = false;
    engine::Handle<engine::GameObject> lockInfo;
    engine::Handle<engine::GameObject> priceInfo;

    void Init(const std::shared_ptr<ShopItemItem>& entry);
    // The base item: its name and icon path.
    void Init(const std::string& text, const std::string& iconPath);
    void ClickBtn();

    // What a tap does after the cart: try on `skin`, wear what is owned, save, update the panel.
    // Without an entry `defaultItem` is a base item and its group comes off.
    static void TryOnAndWear(const ShopItemItem* entry, const std::string& skin, const std::string& defaultItem,
        bool isPurchased);
    static void PlayClickSound();
    // A look that is no shop item: its picture, or a tile with the text the
    // row shows where there is no art.
    static void LoadLookIcon(engine::Image* icon, const std::string& text, const std::string& iconPath);

protected:
    void Awake() override;

private:
    // The parents of the price and lock texts, once the texts are known.
    void FindInfoGroups();
    // The view's node takes the garment's name, so scripts and reports find it.
    void NameAfter(const std::string& garment);
};
