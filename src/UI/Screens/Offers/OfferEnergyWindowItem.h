#pragma once
// One pack of the energy offer's window: a real-money bank position or a set
// of reward items paid in premium currency (confirmed with a second tap). A
// row shows one story-energy count and one other item; a bought pack keeps
// its sale badge and a disabled button.

#include "Static/Items/ItemCount.h"

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

class ButtonTextIcon;
class UserBankItem;
class UserOfferEnergy;

class OfferEnergyWindowItem : public engine::Component {
public:
    using BankBuy = std::function<void(std::shared_ptr<const UserBankItem>)>;
    using PriceBuy = std::function<void(int, std::vector<ItemCount>)>;

    engine::Handle<engine::Text> energyTMP;
    engine::Handle<engine::Image> energyImage;
    engine::Handle<engine::Image> packImage;
    engine::Handle<engine::Text> itemTMP;
    engine::Handle<engine::Image> itemImage;
    engine::Handle<ButtonTextIcon> buyButton;
    engine::Handle<engine::RectTransform> salePanel;

    // The pack's fields found by name on its template.
    void Bind();
    void FillBankItem(const UserOfferEnergy& userOffer, int index, BankBuy onBuy);
    void FillItem(const UserOfferEnergy& userOffer, int index, PriceBuy onBuy);
    void SetItems(const UserOfferEnergy& userOffer, int index, const std::vector<ItemCount>& items);
    void SetCommon(const UserOfferEnergy& userOffer, int index);
};
