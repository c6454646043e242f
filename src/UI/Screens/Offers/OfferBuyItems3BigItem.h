#pragma once
// One position of a few-positions pack drawn large: its items (the first, or
// a lone one, drawn double size), its sale badge and its buy button, which
// does nothing once the position is bought.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine

class ButtonTextIcon;
class Item;
class OfferBuyItems3ItemCount;
class SaleItem;
class UserBankItem;
class UserOfferBuyItems3;

class OfferBuyItems3BigItem : public engine::Component {
public:
    using BuyCallback = std::function<void(std::shared_ptr<const UserBankItem>)>;

    static constexpr float HINT_OFFSET_X = 100;
    static constexpr float HINT_OFFSET_Y = 200;

    engine::Handle<engine::Text> Plus;
    engine::Handle<::SaleItem> SaleItem;
    std::vector<engine::Handle<OfferBuyItems3ItemCount>> Items;
    engine::Handle<ButtonTextIcon> BtnBuy;

    // The view on `node`: "Plus", "SaleItem", the children of "Items" and "BtnBuy".
    static OfferBuyItems3BigItem& On(engine::GameObject& node);
    // Without a position under `itemIndex` the view goes.
    void SetOffer(const UserOfferBuyItems3& userOffer, int itemIndex, BuyCallback callback);
    static void SetHint(std::shared_ptr<Item> item, engine::GameObject& target);
};
