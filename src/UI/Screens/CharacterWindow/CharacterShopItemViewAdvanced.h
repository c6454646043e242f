#pragma once
// A garment as a row of an advanced scroll list: as the plain item view, with
// the item's own icon and no lock.

#include "UI/General/ScrollItemViewContent.h"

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

class CharacterShopItemViewAdvanced : public ScrollItemViewContent {
public:
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> itemName;
    engine::Handle<engine::Text> price;
    engine::Handle<BasicButton> itemBtn;
    engine::Handle<engine::GameObject> purchasedIcon;

    std::shared_ptr<ShopItemItem> shopItem;
    std::string defaultItem;
    bool isPurchased = false;

    // The row's data is a ShopItemItem.
    void SetData(const std::shared_ptr<void>& data) override;
    void Init(const std::string& text, const std::string& iconPath);
    void ClickBtn();

protected:
    void Awake() override;
};
