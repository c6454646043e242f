#pragma once
// The task indicator's view of the estate order in the helicopter: shown
// while the order is active, it counts the order's progress and, once the
// order can be handed in, raises the centre notice.

#include "UI/HUD/HudTaskIndicatorView.h"

#include <memory>

class UserEstateJSONOrder;
class UserEstateOrder;

class HudTaskIndicatorViewHelicopter : public HudTaskIndicatorView {
public:
    static constexpr float ICON_HEIGHT = 100.0f;
    static constexpr float ENTITY_ICON_HEIGHT = 130.0f;

    void OnUpdate() override;
    // None lets go of an order that is no longer active.
    void SetOrder(std::shared_ptr<UserEstateOrder> currentOrder);
    const std::shared_ptr<UserEstateOrder>& Order() const { return _order; }

private:
    void DrawIcon(const std::shared_ptr<UserEstateOrder>& order);
    void Complete();

    std::shared_ptr<UserEstateOrder> _order;
    std::shared_ptr<UserEstateJSONOrder> _lastOrderData;
};
