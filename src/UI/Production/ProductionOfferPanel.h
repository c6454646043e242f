#pragma once
// The extra-slots block of the production view: the pack the slots offer
// sells for this building (slot count, old price, bonus), the note that it
// also speeds the running contracts up, and the bank button that buys it.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>

class ButtonTextIcon;
class ProductionView;
class UserMapObject;
class UserMapObjectProduction;
class UserOfferBuyProductionSlots;
class UserOfferBuyProductionSlotsPosition;

namespace engine {
class GameObject;
class Text;
} // namespace engine

class ProductionOfferPanel : public engine::Component {
public:
    static constexpr int HINT_WIDTH = 450;
    static constexpr float HINT_OFFSET_X = -75.0f;
    static constexpr float HINT_OFFSET_Y = 10.0f;

    // Set on the template.
    engine::Handle<engine::Text> _title;
    engine::Handle<engine::Text> _slotsCount;
    engine::Handle<engine::Text> _speedUpText;
    engine::Handle<engine::GameObject> _plusContainer;
    engine::Handle<engine::GameObject> _speedUpItemContainer;
    engine::Handle<engine::Text> _oldPrice;
    engine::Handle<engine::GameObject> _saleContainer;
    engine::Handle<engine::Text> _saleText;
    engine::Handle<ButtonTextIcon> _buyButton;

    // Shows the building's pack; a building without one hides the block.
    void Init(ProductionView* productionView, std::shared_ptr<UserOfferBuyProductionSlots> offer);
    // Buys the pack for the building and closes the view.
    void OnOfferBuyClick(const UserOfferBuyProductionSlotsPosition& position);

protected:
    void OnDestroy() override;

private:
    void InitOnce();
    void SendShownLog(const UserOfferBuyProductionSlotsPosition& position);
    void ShowSpeedUp(bool shown);
    void ShowPrices(const UserOfferBuyProductionSlotsPosition& position);
    std::shared_ptr<UserMapObjectProduction> Building() const;

    engine::Handle<ProductionView> _productionPanel;
    std::weak_ptr<UserMapObject> _userMapObject;
    std::shared_ptr<UserOfferBuyProductionSlots> _offer;
    // The bank position shown last; the shown log goes once per position.
    std::optional<int> _lastPosition;
    bool _initedOnce = false;
};
