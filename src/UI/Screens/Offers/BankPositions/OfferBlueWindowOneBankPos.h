#pragma once
// The block of an offer that sells one bank position: its items, its buy
// button and its sale badge. An offer without its position shows the items
// it can and no buy button.

#include "User/Offers/UserOffer.h"

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class GameObject;
class Image;
class RectTransform;
} // namespace engine

class AbstractWindow;
class ButtonTextIcon;
class ItemCount;
class SaleItem;

class OfferBlueWindowOneBankPos : public engine::Component {
public:
    static constexpr const char* ITEM_PREFAB = "Windows/OfferBuyItems3ItemCount";

    engine::Handle<engine::RectTransform> itemsPanel;
    engine::Handle<ButtonTextIcon> buyButton;
    std::optional<engine::Template> itemPrefab;
    engine::Handle<SaleItem> salePanel;
    std::shared_ptr<UserOffer> userOffer;
    UserOffer::BankItemPtr bankItem;
    engine::Handle<AbstractWindow> parentWindow;

    static void Attach(engine::GameObject& root);
    void Fill(std::shared_ptr<UserOffer> offer, AbstractWindow* parent);
    void LoadIcon(engine::Image* image, const ItemCount& itemCount) const;
    std::optional<std::string> GetSale(int index) const;
    void OnBuyClick(const UserOffer::BankItemPtr& position);

private:
    void CreateItem(const ItemCount& itemCount);
};
