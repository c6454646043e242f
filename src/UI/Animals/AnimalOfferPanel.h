#pragma once
// The animal purchase offer inside the animals panel of a pen that has no
// animal yet: the pack for the number of such pens on the map, its contents,
// its old price and bonus, and the bank button that buys it.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

class AnimalsPanel;
class ButtonTextIcon;
class ItemCountView;
class UserBankItem;
class UserOfferBuyAnimals;
class UserOfferBuyAnimalsPosition;

namespace engine {
class GameObject;
class Text;
} // namespace engine

class AnimalOfferPanel : public engine::Component {
public:
    // Set on the template.
    engine::Handle<engine::Text> _title;
    std::vector<engine::Handle<ItemCountView>> _items;
    engine::Handle<engine::Text> _oldPrice;
    engine::Handle<engine::GameObject> _saleContainer;
    engine::Handle<engine::Text> _saleText;
    engine::Handle<ButtonTextIcon> _buyButton;

    // Shows the pack the panel's pen is offered; hides the block without one.
    void Init(AnimalsPanel* animalsPanel, std::shared_ptr<UserOfferBuyAnimals> offer);
    // Closes the animals panel, then buys the pack's bank position.
    void OnOfferBuyClick(const UserBankItem* bankItem);

private:
    void ShowItems();
    void ShowOldPrice(const UserOfferBuyAnimalsPosition& position);
    void ShowBonus(const UserOfferBuyAnimalsPosition& position);

    engine::Handle<AnimalsPanel> _animalsPanel;
    std::shared_ptr<UserOfferBuyAnimals> _offer;
};
